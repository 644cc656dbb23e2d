#include "window/picture_loading.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <SFML/Graphics/Image.hpp>

namespace bublarium {
namespace {

// One channel set with its alpha multiplied in, so that transparent pixels add no colour to a mean.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// How much of source pixel `from` the output pixel `to` covers, for `ratio` source pixels an output pixel.
float overlap(int to, int from, float ratio) {
    const float begin = std::max(static_cast<float>(to) * ratio, static_cast<float>(from));
    const float end = std::min(static_cast<float>(to + 1) * ratio, static_cast<float>(from + 1));
    return std::max(0.0f, end - begin);
}

// The picture `scale` / picture_scale of its size: every output pixel the area mean of what it covers.
sf::Image smoothed_down(const sf::Image& picture, int scale) {
    const sf::Vector2u in = picture.getSize();
    const unsigned out_x = in.x * static_cast<unsigned>(scale) / picture_scale;
    const unsigned out_y = in.y * static_cast<unsigned>(scale) / picture_scale;
    const float ratio = static_cast<float>(picture_scale) / static_cast<float>(scale);
    std::vector<Premultiplied> sum(static_cast<std::size_t>(out_x) * out_y);
    // A source pixel, smaller than an output pixel, touches at most two of them each way.
    const auto touched = [ratio](unsigned from, unsigned count) {
        const int first = static_cast<int>(static_cast<float>(from) / ratio);
        return std::pair<int, int>(first, std::min(first + 2, static_cast<int>(count)));
    };
    for (unsigned y = 0; y < in.y; ++y) {
        const auto [first_y, end_y] = touched(y, out_y);
        for (unsigned x = 0; x < in.x; ++x) {
            const sf::Color c = picture.getPixel(x, y);
            const float a = c.a / 255.0f;
            const auto [first_x, end_x] = touched(x, out_x);
            for (int oy = first_y; oy < end_y; ++oy) {
                const float wy = overlap(oy, static_cast<int>(y), ratio);
                for (int ox = first_x; ox < end_x && wy > 0; ++ox) {
                    const float w = wy * overlap(ox, static_cast<int>(x), ratio) * a;
                    Premultiplied& s = sum[static_cast<std::size_t>(oy) * out_x + static_cast<std::size_t>(ox)];
                    s.r += w * c.r;
                    s.g += w * c.g;
                    s.b += w * c.b;
                    s.a += w;
                }
            }
        }
    }
    sf::Image out;
    out.create(out_x, out_y);
    const float area = ratio * ratio;
    for (unsigned y = 0; y < out_y; ++y) {
        for (unsigned x = 0; x < out_x; ++x) {
            const Premultiplied& s = sum[static_cast<std::size_t>(y) * out_x + x];
            const auto byte = [](float v) { return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
            const float alpha = s.a / area;
            out.setPixel(x, y,
                         s.a > 0 ? sf::Color(byte(s.r / s.a), byte(s.g / s.a), byte(s.b / s.a), byte(alpha * 255))
                                 : sf::Color::Transparent);
        }
    }
    return out;
}

}  // namespace

int picture_scale_for(int drawing_scale) { return std::clamp(drawing_scale, 1, picture_scale); }

void load_picture(sf::Texture& texture, DataFile file, int drawing_scale) {
    sf::Image picture;
    if (!picture.loadFromFile(data_path(file))) {
        return;
    }
    const int scale = picture_scale_for(drawing_scale);
    texture.loadFromImage(scale < picture_scale ? smoothed_down(picture, scale) : picture);
    texture.setSmooth(drawing_scale > scale);
}

void show_picture(sf::Sprite& sprite, const sf::Texture& texture, int scale) {
    sprite.setTexture(texture, true);
    sprite.setScale(1.0f / static_cast<float>(scale), 1.0f / static_cast<float>(scale));
}

void set_field_origin(sf::Sprite& sprite, float x, float y, int scale) {
    sprite.setOrigin(x * static_cast<float>(scale), y * static_cast<float>(scale));
}

}  // namespace bublarium
