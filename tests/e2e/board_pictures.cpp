// bublarium-board-pictures OUTPUT_FOLDER: draws the first frame of each of the 24 rounds into
// OUTPUT_FOLDER/runda_NN.png, with the game's own drawing code, so a person can review every board.
// Run it in a folder that holds pliki/; it needs an X display for the OpenGL context.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <SFML/Graphics/RenderTexture.hpp>

#include "game/frame.hpp"
#include "game/host.hpp"
#include "game/start_round.hpp"
#include "ground/state.hpp"
#include "window/assets.hpp"
#include "window/ball_shapes.hpp"
#include "window/hud_texts.hpp"
#include "window/scene.hpp"
#include "window/scene_objects.hpp"

namespace {

using namespace bublarium;

// One frame drawn off screen, with the mouse straight above the cannon and no events.
class PictureHost final : public Host {
public:
    PictureHost(sf::RenderTexture& target, SceneObjects& scene, HudTexts& texts, BallPainter& balls)
        : target_(target), scene_(scene), texts_(texts), balls_(balls) {}

    std::string title;

    MousePosition mouse() override { return {175, 100}; }
    bool poll_event(Event&) override { return false; }
    void close_window() override {}
    bool window_open() const override { return true; }
    void set_title(const std::string& text) override { title = text; }
    std::ostream& console() override { return std::cout; }
    void main_menu(State&) override {}
    void round_menu(State&) override {}
    void draw_scene(const State& state) override { bublarium::draw_scene(target_, scene_, texts_, state); }
    bool shows_balls() const override { return true; }
    void draw_ball(const BallShape& shape) override { balls_.add(target_, shape); }
    void present() override {
        balls_.flush(target_);
        target_.display();
    }

private:
    sf::RenderTexture& target_;
    SceneObjects& scene_;
    HudTexts& texts_;
    BallPainter& balls_;
};

std::string file_name(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "runda_%02d.png", n);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bublarium-board-pictures OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    Assets assets;
    load_font(assets);
    HudTexts texts(assets.font);
    load_textures(assets);
    sf::RenderTexture target;
    if (!target.create(350, 350)) {
        std::cerr << "bublarium-board-pictures: cannot create the drawing surface\n";
        return 1;
    }
    BallPainter balls(assets);

    for (int n = 1; n <= round_count; ++n) {
        State s = started_round(n);
        SceneObjects scene;
        make_scene_objects(scene, assets, s);
        make_cannon(scene, assets, s);
        // Random colours repeat from run to run, so two runs give the same pictures.
        std::srand(static_cast<unsigned int>(n));
        PictureHost host(target, scene, texts, balls);
        frame(s, host);
        const std::string name = file_name(n);
        if (!target.getTexture().copyToImage().saveToFile((folder / name).string())) {
            std::cerr << "bublarium-board-pictures: cannot write " << (folder / name).string() << "\n";
            return 1;
        }
        std::cout << name << "  " << host.title << "\n";
    }
    return 0;
}
