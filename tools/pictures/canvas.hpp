// An RGBA picture in floats with anti-aliased painting of shapes and masks. Shapes are given in
// drawing units; the picture holds `resolution` pixels per unit each way.
#pragma once

#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "colour.hpp"
#include "geometry.hpp"
#include "mask.hpp"
#include "screens/data_files.hpp"

namespace bublarium::pictures {

// Maps pixel centres to drawing coordinates. A ball picture is stretched over a hexagon that
// is narrower than the picture, so its view squeezes x about the centre to keep balls round.
struct View {
    Vec pivot;
    float squeeze_x = 1.0f;
};

class Canvas {
public:
    // The game's pictures are drawn at the scale of the largest window; the icons at one pixel a unit.
    Canvas(int width, int height, Colour fill = {0, 0, 0, 0}, int resolution = picture_scale);

    // In units.
    int width() const { return width_; }
    int height() const { return height_; }
    int resolution() const { return resolution_; }
    // In pixels.
    int pixel_width() const { return width_ * resolution_; }
    int pixel_height() const { return height_ * resolution_; }
    Colour at(int x, int y) const;  // by pixel
    void set_view(View view) { view_ = view; }

    void paint(const Field& shape, const Paint& paint, float opacity = 1.0f);
    // The mask's cells are pixels; left and top too.
    void paint(const Mask& mask, int left, int top, const Paint& paint, float opacity = 1.0f);
    // In units.
    Canvas cropped(int left, int top, int width, int height) const;
    sf::Image image() const;
    // No pixel lets anything behind it show through.
    bool opaque() const;

private:
    Vec world(int x, int y) const;
    void blend(int x, int y, Colour c, float cover);

    int width_;
    int height_;
    int resolution_;
    View view_;
    std::vector<Colour> pixels_;
};

}  // namespace bublarium::pictures
