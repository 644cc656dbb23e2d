// bublarium-frame-timing [SCALE]: the real game window (no frame limit) on the full board at k = 498,
// with a shot landing every 20 frames; times each whole frame (logic, drawing, display, its sounds)
// and prints the worst, the 99th percentile and the mean, with the load average. The window opens at
// SCALE (350·SCALE pixels square), or else at the scale the desktop gives the game. Run it in a
// folder that holds pliki/.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/frame.hpp"
#include "ground/number_text.hpp"
#include "kit/boards.hpp"
#include "screens/app_input.hpp"
#include "window/field_window.hpp"
#include "window/game_window.hpp"
#include "window/sound_player.hpp"

namespace {

constexpr int landing_every = 20;
constexpr int timed_frames = 600;
// One landing cycle first, untimed, so that the drawing surface and the textures are in use.
constexpr int warm_up_frames = landing_every;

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
    if (int given = 0; argc == 2 && read_whole_number(argv[1], given)) {
        scale = given;
    }
    if (argc > 2 || (argc == 2 && (!scale || *scale < 1))) {
        std::fprintf(stderr, "usage: bublarium-frame-timing [SCALE]\n");
        return 2;
    }
    choose_window_scale(scale);

    const State& prepared = kit::full_board();
    State s = prepared;
    // Effects and music on, as a new player has them; no key here switches them, so nothing is saved.
    SoundPlayer sounds(Settings{});
    GameWindow okno(s, WindowUse::frame_timing, sounds);

    std::vector<double> times;
    for (int n = 0; n < warm_up_frames + timed_frames && okno.open(); ++n) {
        // Back to the prepared board: the shot lands in the next frame.
        if (n % landing_every == 0) {
            s = prepared;
        }
        const auto start = std::chrono::steady_clock::now();
        sounds.play_frame(frame(s, okno.host(), game_input(okno.host().take_input())));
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
    std::printf("window:       %ux%u, scale %d\n", size.x, size.y, window_scale());
    std::printf("load average: %s\n", load_average().c_str());
    std::printf("frames timed: %zu (a shot lands every %d frames, k = 498)\n", times.size(), landing_every);
    std::printf("worst frame:  %.3f ms\n", times.back());
    std::printf("99th pct:     %.3f ms\n", times[p99]);
    std::printf("mean frame:   %.3f ms\n", total / static_cast<double>(times.size()));
    return 0;
}
