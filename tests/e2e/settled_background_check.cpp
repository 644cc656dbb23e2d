// bublarium-settled-background-check: under a display, at scales 1 to 3 and on a 1920x1080 full
// screen, the background layer copied into a surface leaves every pixel as clearing it to black and
// drawing the shaded background picture does; on off-screen surfaces and on a window alike. The copy
// drawn as a picture, for contexts without framebuffer blits, gives the blit's pixels. Run it in a
// folder that holds pliki/.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "window/assets.hpp"
#include "window/field_window.hpp"
#include "window/frame_copy.hpp"
#include "window/scene_objects.hpp"
#include "window/settled_background.hpp"

namespace {

using namespace bublarium;

struct Surface {
    unsigned int width;
    unsigned int height;
    int scale;
};

constexpr Surface surfaces[] = {{350, 350, 1}, {700, 700, 2}, {1050, 1050, 3}, {1920, 1080, 3}};
// Frames drawn with the layer: the first draws it, the others copy it as it stands.
constexpr int frames = 3;

using Drawing = std::function<void(sf::RenderTarget&)>;

sf::Image drawn_off_screen(const Surface& size, const sf::View& view, const Drawing& draw) {
    sf::RenderTexture target;
    target.create(size.width, size.height);
    target.setView(view);
    // Red where the frame would leave anything uncovered.
    target.clear(sf::Color::Red);
    draw(target);
    target.display();
    return target.getTexture().copyToImage();
}

// The window's pixels as drawn, before they are shown.
sf::Image drawn_in_window(const Surface& size, const sf::View& view, const Drawing& draw) {
    sf::RenderWindow window(sf::VideoMode(size.width, size.height), "bublarium-settled-background-check", sf::Style::None);
    window.setView(view);
    window.clear(sf::Color::Red);
    draw(window);
    sf::Texture pixels;
    pixels.create(size.width, size.height);
    pixels.update(window);
    return pixels.copyToImage();
}

using Surfaces = sf::Image (*)(const Surface&, const sf::View&, const Drawing&);

bool same_pixels(const Surface& size, Surfaces drawn, const char* where) {
    const sf::View view = field_view({size.width, size.height});
    Assets assets(size.scale);
    State s{};
    SceneObjects scene;
    make_scene_objects(scene, assets, s);
    const sf::Image direct = drawn(size, view, [&](sf::RenderTarget& target) {
        target.clear(sf::Color::Black);
        target.draw(scene.tlo);
    });
    SettledBackground layer;
    const sf::Image copied = drawn(size, view, [&](sf::RenderTarget& target) {
        for (int n = 0; n < frames; ++n) {
            layer.draw(target, scene.tlo);
        }
    });
    const bool same = std::memcmp(direct.getPixelsPtr(), copied.getPixelsPtr(),
                                  static_cast<std::size_t>(size.width) * size.height * 4) == 0;
    std::printf("%s %ux%u at scale %d: %s\n", where, size.width, size.height, size.scale,
                same ? "same pixels" : "pixels differ");
    return same;
}

// The field's pixels of a background layer, blitted and drawn as a picture onto red.
bool same_copies(const Surface& size) {
    const sf::View view = field_view({size.width, size.height});
    Assets assets(size.scale);
    State s{};
    SceneObjects scene;
    make_scene_objects(scene, assets, s);
    sf::RenderTexture layer;
    layer.create(size.width, size.height);
    layer.setView(view);
    layer.clear(sf::Color::Black);
    layer.draw(scene.tlo);
    layer.display();
    const sf::IntRect field = layer.getViewport(view);
    const sf::Image blitted = drawn_off_screen(size, view, [&](sf::RenderTarget& target) { copy_area(layer, target, field); });
    const sf::Image pictured = drawn_off_screen(size, view, [&](sf::RenderTarget& target) { draw_area(layer, target, field); });
    const bool same = std::memcmp(blitted.getPixelsPtr(), pictured.getPixelsPtr(),
                                  static_cast<std::size_t>(size.width) * size.height * 4) == 0;
    std::printf("the field copied and drawn, %ux%u: %s\n", size.width, size.height, same ? "same pixels" : "pixels differ");
    return same;
}

}  // namespace

int main() {
    bool all_same = true;
    for (const Surface& size : surfaces) {
        all_same = same_pixels(size, drawn_off_screen, "off screen") && all_same;
        all_same = same_pixels(size, drawn_in_window, "in a window") && all_same;
        all_same = same_copies(size) && all_same;
    }
    return all_same ? 0 : 1;
}
