/*
 * Builds a frame's drawing as JSON text: each drawing call appends one array whose first element
 * names the step and whose remaining elements are its arguments in a fixed order. json() wraps all
 * steps in an outer array, and clear() empties them for the next frame. The page's script must
 * read every step's arguments in the same order as they are written here.
 */
#include "web/sketch.hpp"

#include <cmath>
#include <cstdio>

#include "screens/language.hpp"

namespace bublarium {

void Sketch::clear() { steps_.clear(); }

void Sketch::step(const char* kind) {
    // A comma comes before every step but the first; the step's closing bracket is left to the
    // calling method, so each one must end with ']'.
    steps_ += steps_.empty() ? "[\"" : ",[\"";
    steps_ += kind;
    steps_ += '"';
}

// Two decimals are finer than any screen shows a field pixel.
void Sketch::number(double value) {
    char text[32];
    // A non-finite value is written as 0, so the JSON stays valid; for example, 3.14159 is written
    // as ",3.14".
    std::snprintf(text, sizeof text, ",%.2f", std::isfinite(value) ? value : 0.0);
    steps_ += text;
}

void Sketch::colour(const Rgba& c) {
    char text[48];
    // Alpha goes out as a 0 to 1 share with three decimals; for example, 128 becomes 0.502.
    std::snprintf(text, sizeof text, ",\"rgba(%d,%d,%d,%.3f)\"", c.r, c.g, c.b, c.a / 255.0);
    steps_ += text;
}

// The lettered pictures in the shown language.
void Sketch::name(DataFile file) { string(data_name(file, shown_language())); }

void Sketch::string(const std::string& text) {
    steps_ += ",\"";
    for (const char c : text) {
        // Quotes and backslashes are escaped and newlines become \n. Other control bytes become
        // spaces, while bytes from 0x80 up pass through, so UTF-8 text survives.
        if (c == '"' || c == '\\') {
            steps_ += '\\';
            steps_ += c;
        } else if (c == '\n') {
            steps_ += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            steps_ += ' ';
        } else {
            steps_ += c;
        }
    }
    steps_ += '"';
}

void Sketch::picture(DataFile file, float x, float y, Rgba shade) {
    // Draws at the picture file's own width and height.
    stretched(file, x, y, static_cast<float>(data_file(file).width), static_cast<float>(data_file(file).height), shade);
}

// A grey shade multiplies every channel alike: the page darkens the picture by its share and lays it on
// at the shade's opacity.
void Sketch::stretched(DataFile file, float x, float y, float width, float height, Rgba shade) {
    step("pic");
    name(file);
    number(x);
    number(y);
    number(width);
    number(height);
    // Only the shade's red channel and its alpha are sent, which is why the shade is taken as
    // grey.
    number(shade.r / 255.0);
    number(shade.a / 255.0);
    steps_ += ']';
}

void Sketch::turned(DataFile file, float x, float y, float origin_x, float origin_y, float degrees) {
    step("turned");
    name(file);
    number(x);
    number(y);
    number(origin_x);
    number(origin_y);
    // The file's own size is sent, so the page turns the picture unscaled about the given origin.
    number(data_file(file).width);
    number(data_file(file).height);
    number(degrees);
    steps_ += ']';
}

void Sketch::ball(DataFile file, Rgba tint, float left, float top, float width, float height, bool outlined) {
    step("ball");
    name(file);
    colour(tint);
    number(left);
    number(top);
    number(width);
    number(height);
    // The outline flag goes out as 1 or 0 and closes the step.
    steps_ += outlined ? ",1]" : ",0]";
}

void Sketch::disc(DataFile file, float x, float y, float radius, float degrees, Rgba fill, Rgba rim, float rim_width) {
    step("disc");
    name(file);
    number(x);
    number(y);
    number(radius);
    number(degrees);
    colour(fill);
    colour(rim);
    number(rim_width);
    steps_ += ']';
}

void Sketch::circle(float x, float y, float radius, Rgba fill, Rgba rim, float rim_width) {
    step("circle");
    number(x);
    number(y);
    number(radius);
    colour(fill);
    colour(rim);
    number(rim_width);
    steps_ += ']';
}

void Sketch::rectangle(float x, float y, float width, float height, Rgba fill, Rgba edge, float edge_width) {
    step("rect");
    number(x);
    number(y);
    number(width);
    number(height);
    colour(fill);
    colour(edge);
    number(edge_width);
    steps_ += ']';
}

void Sketch::line(const float* xs, const float* ys, int count, Rgba c) {
    step("line");
    colour(c);
    // Points go out as x, y pairs after the colour; a count of 0 sends the colour alone.
    for (int n = 0; n < count; ++n) {
        number(xs[n]);
        number(ys[n]);
    }
    steps_ += ']';
}

void Sketch::dots(const std::vector<FieldSpot>& points, float size, Rgba c) {
    step("dots");
    colour(c);
    number(size);
    for (const FieldSpot& point : points) {
        number(point.x);
        number(point.y);
    }
    steps_ += ']';
}

void Sketch::text(const std::string& words, float x, float y, const TextLook& look) {
    step("text");
    string(words);
    number(x);
    number(y);
    number(look.size);
    colour(look.colour);
    steps_ += look.bold ? ",1" : ",0";
    number(look.outline);
    // Only the centre anchor is told apart, as 1; every other anchor is sent as 0.
    steps_ += look.anchor == TextAnchor::centre ? ",1" : ",0";
    number(look.line_spacing);
    steps_ += ']';
}

void Sketch::centred_pieces(float y, int size, const std::vector<std::pair<std::string, Rgba>>& pieces) {
    step("pieces");
    number(y);
    number(size);
    // After y and size, each piece adds its text followed by its colour, in the order given.
    for (const auto& [words, c] : pieces) {
        string(words);
        colour(c);
    }
    steps_ += ']';
}

const std::string& Sketch::json() {
    // Rebuilt on each call; the returned reference stays valid only until the next call to json().
    json_ = "[" + steps_ + "]";
    return json_;
}

}  // namespace bublarium
