// bublarium-frame-timing [SCALE] [--aiming] [--full-screen]: the real game window (no frame limit) on the full board
// at k = 498, with a shot landing every 20 frames; times each whole frame (logic, drawing, display,
// its sounds) and prints the worst, the 99th percentile and the mean, with the load average. The
// full board is the worst case: most of its balls change their look in most frames. With --aiming,
// the play of most frames instead: round 1 with the aim sweeping to and fro and a shot every
// 60 frames. The window opens at SCALE (350·SCALE pixels square), or else at the scale the desktop
// gives the game; with --full-screen it covers the screen, the field at the largest scale that fits.
// Run it in a folder that holds pliki/.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/frame.hpp"
#include "ground/number_text.hpp"
#include "ground/geometry.hpp"
#include "kit/boards.hpp"
#include "kit/play_round.hpp"
#include "screens/app_input.hpp"
#include "window/field_window.hpp"
#include "window/game_window.hpp"
#include "window/scaled_drawing.hpp"
#include "window/sound_player.hpp"

namespace {

constexpr int landing_every = 20;
constexpr int aiming_shot_every = 60;
constexpr int aiming_round = 1;
constexpr unsigned int aiming_seed = 1;
constexpr int timed_frames = 600;
// One landing cycle first, untimed, so that the drawing surface and the textures are in use.
constexpr int warm_up_frames = landing_every;

// The aim sweeps across the field and back over about six seconds; a shot now and then.
bublarium::FrameInput aiming_input(int n) {
    using namespace bublarium;
    FrameInput input;
    const double sweep = std::sin(n * 0.017);
    input.mouse = {static_cast<int>(cannon_x + sweep * 150), static_cast<int>(cannon_y - 150)};
    input.events.push_back({EventType::MouseMoved, Key::Other});
    if (n % aiming_shot_every == aiming_shot_every - 1) {
        input.events.push_back({EventType::MouseButtonPressed, Key::Other});
    }
    return input;
}

double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Other work on the machine slows every frame: the figures go with the load they were measured under.
std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return file ? one + " " + five + " " + fifteen : "unknown";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;

    std::optional<int> scale;
    bool aiming = false;
    bool full_screen = false;
    bool usable = true;
    for (int n = 1; n < argc; ++n) {
        const std::string word = argv[n];
        int given = 0;
        if (word == "--aiming" && !aiming) {
            aiming = true;
        } else if (word == "--full-screen" && !full_screen) {
            full_screen = true;
        } else if (!scale && read_whole_number(word, given) && given >= 1) {
            scale = given;
        } else {
            usable = false;
        }
    }
    if (!usable) {
        std::fprintf(stderr, "usage: bublarium-frame-timing [SCALE] [--aiming] [--full-screen]\n");
        return 2;
    }
    choose_window_scale(scale);
    choose_full_screen(full_screen);

    const State prepared = aiming ? kit::seeded_round(aiming_round, aiming_seed) : kit::full_board();
    State s = prepared;
    // Effects and music on, as a new player has them; no key here switches them, so nothing is saved.
    SoundPlayer sounds(Settings{});
    GameWindow okno(s, WindowUse::frame_timing, sounds);

    std::vector<double> times;
    for (int n = 0; n < warm_up_frames + timed_frames && okno.open(); ++n) {
        // Back to the prepared board: the shot lands in the next frame.
        if (!aiming && n % landing_every == 0) {
            s = prepared;
        }
        const auto start = std::chrono::steady_clock::now();
        const FrameInput window_input = game_input(okno.host().take_input());
        sounds.play_frame(frame(s, okno.host(), aiming ? aiming_input(n) : window_input));
        okno.host().display();
        const auto end = std::chrono::steady_clock::now();
        if (n >= warm_up_frames) {
            times.push_back(ms(end - start));
        }
    }
    if (times.empty()) {
        std::fprintf(stderr, "bublarium-frame-timing: the window closed before any frame was timed\n");
        return 1;
    }
    double total = 0;
    for (double t : times) {
        total += t;
    }
    std::sort(times.begin(), times.end());
    const std::size_t p99 = (times.size() * 99 + 99) / 100 - 1;
    const sf::Vector2u size = okno.okno().getSize();
    std::printf("window:       %ux%u, scale %d%s\n", size.x, size.y, drawing_scale(okno.okno()), full_screen ? ", full screen" : "");
    std::printf("load average: %s\n", load_average().c_str());
    if (aiming) {
        std::printf("frames timed: %zu (round %d, the aim sweeping, a shot every %d frames)\n", times.size(),
                    aiming_round, aiming_shot_every);
    } else {
        std::printf("frames timed: %zu (a shot lands every %d frames, k = 498)\n", times.size(), landing_every);
    }
    std::printf("worst frame:  %.3f ms\n", times.back());
    std::printf("99th pct:     %.3f ms\n", times[p99]);
    std::printf("mean frame:   %.3f ms\n", total / static_cast<double>(times.size()));
    return 0;
}
