// One frame of the page as a list of drawing steps, in field pixels, that the page's script paints on
// its canvas: the browser draws, the game only says what.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "menus/menu_pointer.hpp"
#include "screens/data_files.hpp"

namespace bublarium {

// An sRGB colour with its opacity, 0..255 each.
struct Rgba {
    int r;
    int g;
    int b;
    int a = 255;
};

// How a text stands at its point: its left end there, or its middle.
enum class TextAnchor { left, centre };

struct TextLook {
    int size;
    Rgba colour;
    bool bold = false;
    float outline = 0;  // the dark outline's width around the letters
    TextAnchor anchor = TextAnchor::left;
    float line_spacing = 1;
};

class Sketch {
public:
    // Starts a new frame on a black field.
    void clear();
    // A picture over its whole field size from (x, y), darkened to the grey `shade` at its opacity.
    void picture(DataFile file, float x, float y, Rgba shade = {255, 255, 255});
    // A picture stretched over a rectangle.
    void stretched(DataFile file, float x, float y, float width, float height, Rgba shade = {255, 255, 255});
    // A picture turned by `degrees` about its point (origin_x, origin_y), which stands at (x, y).
    void turned(DataFile file, float x, float y, float origin_x, float origin_y, float degrees);
    // A ball's hexagon with its picture multiplied by `tint`; `outlined` draws the shot's black rim.
    void ball(DataFile file, Rgba tint, float left, float top, float width, float height, bool outlined);
    // The cannon: its picture on a disc, turned, with its rim.
    void disc(DataFile file, float x, float y, float radius, float degrees, Rgba fill, Rgba rim, float rim_width);
    void circle(float x, float y, float radius, Rgba fill, Rgba rim, float rim_width);
    // A filled rectangle; an edge of edge_width around its outside, if any.
    void rectangle(float x, float y, float width, float height, Rgba fill, Rgba edge = {0, 0, 0}, float edge_width = 0);
    // A line through `count` points, as wide as a field pixel.
    void line(const float* xs, const float* ys, int count, Rgba colour);
    // Squares `size` wide centred on the points.
    void dots(const std::vector<FieldSpot>& points, float size, Rgba colour);
    // UTF-8 text, its lines split at '\n'.
    void text(const std::string& words, float x, float y, const TextLook& look);

    // Pieces of text in their colours, one after another in one line centred across the field.
    void centred_pieces(float y, int size, const std::vector<std::pair<std::string, Rgba>>& pieces);

    // The list as JSON, for the page's script.
    const std::string& json();

private:
    void step(const char* kind);
    void number(double value);
    void colour(const Rgba& colour);
    void name(DataFile file);
    void string(const std::string& text);

    std::string steps_;
    std::string json_;
};

}  // namespace bublarium
