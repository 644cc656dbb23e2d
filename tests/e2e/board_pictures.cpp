// bublarium-board-pictures OUTPUT_FOLDER: draws the first frame of each of the 24 rounds into
// OUTPUT_FOLDER/runda_NN.png, with the game's own drawing code, so a person can review every board;
// and the second frame of round 1, paused with P, into OUTPUT_FOLDER/pauza.png.
// Run it in a folder that holds pliki/; it needs an X display for the OpenGL context.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include <SFML/Graphics/RenderTexture.hpp>

#include "game/frame.hpp"
#include "game/frame_input.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"
#include "window/game_screen.hpp"

namespace {

using namespace bublarium;

// One frame drawn off screen.
class PictureHost final : public kit::HeadlessHost {
public:
    PictureHost(sf::RenderTexture& target, GameScreen& screen)
        : HeadlessHost(std::cout), target_(target), screen_(screen) {}

    void draw_scene(const State& state) override { screen_.draw_scene(state); }
    bool shows_balls() const override { return true; }
    void draw_ball(const BallShape& shape) override { screen_.draw_ball(shape); }
    void present() override {
        screen_.flush_balls();
        target_.display();
    }

private:
    sf::RenderTexture& target_;
    GameScreen& screen_;
};

bool save(const sf::RenderTexture& target, const std::filesystem::path& path) {
    if (!target.getTexture().copyToImage().saveToFile(path.string())) {
        std::cerr << "bublarium-board-pictures: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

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

    sf::RenderTexture target;
    if (!target.create(window_size, window_size)) {
        std::cerr << "bublarium-board-pictures: cannot create the drawing surface\n";
        return 1;
    }

    for (int n = 1; n <= round_count; ++n) {
        // Random colours repeat from run to run, so two runs give the same pictures.
        State s = kit::seeded_round(n, static_cast<unsigned int>(n));
        // Made afresh for every round, as the game window's start-up makes it for the first.
        GameScreen screen(target, s);
        PictureHost host(target, screen);
        // The mouse straight above the cannon, no events.
        frame(s, host, FrameInput{{cannon_x, 100}, {}});
        const std::string name = file_name(n);
        if (!save(target, folder / name)) {
            return 1;
        }
        std::cout << name << "  " << host.title() << "\n";
    }

    State s = kit::seeded_round(1, 1);
    GameScreen screen(target, s);
    PictureHost host(target, screen);
    frame(s, host, FrameInput{{cannon_x, 100}, {}});
    frame(s, host, FrameInput{{cannon_x, 100}, {Event{EventType::KeyPressed, Key::P}}});
    if (!save(target, folder / "pauza.png")) {
        return 1;
    }
    std::cout << "pauza.png  paused\n";
    return 0;
}
