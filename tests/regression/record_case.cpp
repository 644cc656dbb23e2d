// bublarium-record-case ROUND SEED CASE.replay [--frames N] [--pauses] [--dumps] [--escapes]: a bot plays the
// round as a player would (aiming at balls of the shot's colour, acknowledging the end) and writes what it did
// as a regression case: the replay, recorded as the window records a round, and CASE.fields beside it. The
// bot draws from its own generator, never from the game's random sequence.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame.hpp"
#include "game/start_round.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "files/atomic_file.hpp"
#include "history/local_date.hpp"
#include "history/program_version.hpp"
#include "history/replay_text.hpp"
#include "history/round_recorder.hpp"
#include "tests/regression/regression_case.hpp"
#include "tools/sim/sim_host.hpp"

namespace {

using namespace bublarium;

struct Style {
    long long frames = 40000;
    bool pauses = false;
    bool dumps = false;
    bool escapes = false;
};

// The game's prints (the dumps of key D) are left out of the recording's output; a main menu closes
// at once, as the simulator's does, and is recorded so.
class QuietHost : public sim::SimHost {
public:
    explicit QuietHost(RoundRecorder& recorder) : SimHost({}), recorder_(recorder) {}
    std::ostream& console() override { return printed_; }
    void main_menu(State& s) override { recorder_.add_menu(s, s); }
    void set_title(const std::string& title) override {
        if (first_title_.empty()) first_title_ = title;
    }
    // The title the round set first: the replay's title, as the window showed it.
    const std::string& first_title() const { return first_title_; }

private:
    RoundRecorder& recorder_;
    std::ostringstream printed_;
    std::string first_title_;
};

class Bot {
public:
    Bot(unsigned int seed, Style style) : random_(seed), style_(style) {}

    // This frame's input, decided from the state the frame before left, with its script lines.
    FrameInput decide(const State& s, long long f, std::vector<std::string>& lines) {
        FrameInput input;
        input.mouse = mouse_;
        const auto key = [&](Key k, const char* name) {
            input.events.push_back({EventType::KeyPressed, k});
            lines.push_back(std::to_string(f) + " key " + name);
        };
        if (s.koniec_gry && (s.wygrana || s.przegrana)) {
            if (++waited_ > 40 && !s.wygrana_potwierdzenie && !s.przegrana_potwierdzenie) press(input, f, lines);
            return input;
        }
        if (paused_for_ > 0) {
            if (--paused_for_ == 0) key(Key::P, "P");
            return input;
        }
        if (style_.pauses && chance(400)) {
            key(Key::P, "P");
            paused_for_ = 1 + static_cast<int>(random_() % 60);
            return input;
        }
        if (style_.dumps && chance(600)) key(Key::D, "D");
        if (style_.escapes && chance(900)) key(Key::Escape, "Escape");
        if (cooldown_ > 0) {
            --cooldown_;
            return input;
        }
        if (s.kula[shot_slot] && !s.ruch && !s.animacja && !s.pause) {
            aim(s, input, f, lines);
            press(input, f, lines);
            cooldown_ = 8 + static_cast<int>(random_() % 30);
        }
        return input;
    }

private:
    bool chance(unsigned int one_in) { return random_() % one_in == 0; }

    void press(FrameInput& input, long long f, std::vector<std::string>& lines) {
        input.events.push_back({EventType::MouseButtonPressed, Key::Other});
        lines.push_back(std::to_string(f) + " press left");
    }

    // At a hanging ball of the shot's colour, low on the board where one is; else at any hanging ball.
    void aim(const State& s, FrameInput& input, long long f, std::vector<std::string>& lines) {
        std::vector<int> same;
        std::vector<int> any;
        for (int i = 1; i < s.k; ++i) {
            if (s.x[i] > 35 && s.kula[i] && s.laczenie[i] == 3) {
                any.push_back(i);
                if (s.kolor[i] == s.kolor[shot_slot]) same.push_back(i);
            }
        }
        const std::vector<int>& pool = same.empty() ? any : same;
        if (pool.empty()) return;
        int chosen = pool[random_() % pool.size()];
        if (chance(2)) {
            for (int i : pool) {
                if (s.y[i] > s.y[chosen]) chosen = i;
            }
        }
        mouse_ = {static_cast<int>(s.x[chosen]) + static_cast<int>(random_() % 9) - 4, static_cast<int>(s.y[chosen])};
        input.mouse = mouse_;
        input.events.push_back({EventType::MouseMoved, Key::Other});
        lines.push_back(std::to_string(f) + " mouse " + std::to_string(mouse_.x) + " " + std::to_string(mouse_.y));
    }

    std::mt19937 random_;
    Style style_;
    MousePosition mouse_{175, 0};
    int cooldown_ = 30;
    int paused_for_ = 0;
    int waited_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: bublarium-record-case ROUND SEED CASE.replay [--frames N] [--pauses] [--dumps] [--escapes]\n";
        return 2;
    }
    const int round = std::atoi(argv[1]);
    const auto seed = static_cast<unsigned int>(std::strtoul(argv[2], nullptr, 10));
    const std::filesystem::path path = argv[3];
    Style style;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--frames" && i + 1 < argc) {
            style.frames = std::atoll(argv[++i]);
        } else if (option == "--pauses") {
            style.pauses = true;
        } else if (option == "--dumps") {
            style.dumps = true;
        } else if (option == "--escapes") {
            style.escapes = true;
        } else {
            std::cerr << "bublarium-record-case: unknown option '" << option << "'\n";
            return 2;
        }
    }
    seed_random(seed);
    State state = started_round(round);
    Replay header;
    header.program = program_version;
    header.round = round;
    header.seed = seed;
    header.date = local_date(std::time(nullptr));
    RoundRecorder recorder(header, state);
    QuietHost host(recorder);
    Bot bot(seed, style);
    std::vector<std::string> lines;
    long long f = 0;
    for (; f < style.frames && !round_menu_due(state) && host.window_open(); ++f) {
        const FrameInput input = bot.decide(state, f, lines);
        recorder.add_input(input);
        frame(state, host, input);
        recorder.end_frame(state);
    }
    Replay replay = recorder.replay();
    replay.title = host.first_title();
    std::filesystem::path fields_path = path;
    fields_path.replace_extension(regression::fields_extension);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (!write_file_atomically(path.string(), replay_text(replay)) ||
        !write_file_atomically(fields_path.string(), regression::views_text(regression::play_case(replay).views))) {
        std::cerr << "bublarium-record-case: " << path.string() << ": cannot be written\n";
        return 1;
    }
    std::cout << path.string() << ": " << round_result_report_word(replay.result) << " after " << f << " frames, "
              << lines.size() << " inputs\n";
    return 0;
}
