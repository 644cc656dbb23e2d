#include "window/picture_loading.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include <SFML/Graphics/Image.hpp>

namespace bublarium {
namespace {

// How much of source pixel `from` the output pixel `to` covers, for `ratio` source pixels an output pixel.
float overlap(int to, int from, float ratio) {
    const float begin = std::max(static_cast<float>(to) * ratio, static_cast<float>(from));
    const float end = std::min(static_cast<float>(to + 1) * ratio, static_cast<float>(from + 1));
    return std::max(0.0f, end - begin);
}

// `count` values `stride` apart, each of `channels` floats, to `out_count` area means along that line.
// A source pixel, smaller than an output pixel, touches at most two of them.
void shrink_line(const float* in, int count, float* out, int out_count, int stride, float ratio) {
    constexpr int channels = 4;
    for (int from = 0; from < count; ++from) {
        const int first = static_cast<int>(static_cast<float>(from) / ratio);
        for (int to = first; to < std::min(first + 2, out_count); ++to) {
            const float w = overlap(to, from, ratio) / ratio;
            for (int c = 0; c < channels; ++c) out[to * stride + c] += w * in[from * stride + c];
        }
    }
}

// The picture `scale` / picture_scale of its size: every output pixel the area mean of what it covers,
// with the colours weighted by their alpha, so that transparent pixels add no colour.
sf::Image smoothed_down(const sf::Image& picture, int scale) {
    const int in_x = static_cast<int>(picture.getSize().x);
    const int in_y = static_cast<int>(picture.getSize().y);
    const int out_x = in_x * scale / picture_scale;
    const int out_y = in_y * scale / picture_scale;
    const float ratio = static_cast<float>(picture_scale) / static_cast<float>(scale);
    const sf::Uint8* pixels = picture.getPixelsPtr();
    std::vector<float> source(static_cast<std::size_t>(in_x) * in_y * 4);
    for (std::size_t n = 0; n < source.size(); n += 4) {
        const float a = pixels[n + 3] / 255.0f;
        source[n] = pixels[n] * a;
        source[n + 1] = pixels[n + 1] * a;
        source[n + 2] = pixels[n + 2] * a;
        source[n + 3] = a;
    }
    std::vector<float> rows(static_cast<std::size_t>(out_x) * in_y * 4, 0.0f);
    for (int y = 0; y < in_y; ++y) {
        shrink_line(&source[static_cast<std::size_t>(y) * in_x * 4], in_x,
                    &rows[static_cast<std::size_t>(y) * out_x * 4], out_x, 4, ratio);
    }
    std::vector<float> both(static_cast<std::size_t>(out_x) * out_y * 4, 0.0f);
    for (int x = 0; x < out_x; ++x) {
        shrink_line(&rows[static_cast<std::size_t>(x) * 4], in_y, &both[static_cast<std::size_t>(x) * 4], out_y,
                    out_x * 4, ratio);
    }
    const auto byte = [](float v) { return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    std::vector<sf::Uint8> out(both.size());
    for (std::size_t n = 0; n < both.size(); n += 4) {
        const float a = both[n + 3];
        const float by = a > 0 ? 1 / a : 0;
        out[n] = byte(both[n] * by);
        out[n + 1] = byte(both[n + 1] * by);
        out[n + 2] = byte(both[n + 2] * by);
        out[n + 3] = byte(a * 255);
    }
    sf::Image image;
    image.create(static_cast<unsigned>(out_x), static_cast<unsigned>(out_y), out.data());
    return image;
}

}  // namespace

int picture_scale_for(int drawing_scale) { return std::clamp(drawing_scale, 1, picture_scale); }

void load_picture(sf::Texture& texture, DataFile file, int drawing_scale, Language language) {
    // A language whose pictures were never drawn (a catalogue added without a rebuild) shows the Polish ones.
    std::error_code unknown;
    if (!std::filesystem::exists(data_path(file, language), unknown)) language = Language::pl;
    sf::Image picture;
    if (!picture.loadFromFile(data_path(file, language))) {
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
