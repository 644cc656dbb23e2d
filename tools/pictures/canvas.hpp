// An RGBA picture in floats with anti-aliased painting of shapes and masks.
#pragma once

#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "colour.hpp"
#include "geometry.hpp"
#include "mask.hpp"

namespace bublarium::pictures {

// Maps pixel centres to drawing coordinates. A ball picture is stretched over a hexagon that
// is narrower than the picture, so its view squeezes x about the centre to keep balls round.
struct View {
    Vec pivot;
    float squeeze_x = 1.0f;
};

class Canvas {
public:
    Canvas(int width, int height, Colour fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    Colour at(int x, int y) const;
    void set_view(View view) { view_ = view; }

    void paint(const Field& shape, const Paint& paint, float opacity = 1.0f);
    void paint(const Mask& mask, int left, int top, const Paint& paint, float opacity = 1.0f);
    Canvas cropped(int left, int top, int width, int height) const;
    // Opaque pictures are for BMP files, which keep no alpha.
    sf::Image image(bool opaque) const;

private:
    Vec world(int x, int y) const;
    void blend(int x, int y, Colour c, float cover);

    int width_;
    int height_;
    View view_;
    std::vector<Colour> pixels_;
};

}  // namespace bublarium::pictures
