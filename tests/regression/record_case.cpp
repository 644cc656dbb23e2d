// bublarium-record-case ROUND SEED FOLDER [--frames N] [--pauses] [--dumps] [--escapes]: a bot plays the
// round as a player would (aiming at balls of the shot's colour, acknowledging the end) and writes what it did
// as a regression case: FOLDER/case.txt and FOLDER/script.txt. Then `bublarium-regression FOLDER x --update`
// writes the expected checkpoints. The bot draws from its own generator, never from the game's random sequence.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame.hpp"
#include "game/start_round.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "history/command_line.hpp"
#include "tools/sim/sim_host.hpp"

namespace {

using namespace bublarium;

struct Style {
    long long frames = 40000;
    bool pauses = false;
    bool dumps = false;
    bool escapes = false;
};

// The game's prints (the dumps of key D) are left out of the recording's output.
class QuietHost : public sim::SimHost {
public:
    QuietHost() : SimHost({}) {}
    std::ostream& console() override { return printed_; }

private:
    std::ostringstream printed_;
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
    int round = 1;
    unsigned int seed = 0;
    std::filesystem::path folder;
    Style style;
    ProgramOptions table("bublarium-record-case",
                         "A bot plays ROUND from SEED as a player would and writes what it did as a regression case:\n"
                         "FOLDER/case.txt and FOLDER/script.txt.");
    CLI::App& rows = table.table();
    add_word(rows, "ROUND", "the round", [&](const std::string& value) {
        round = whole_number<int>("ROUND", value);
        if (round < 1 || round > round_count) {
            throw UsageError("ROUND " + value + " is outside 1.." + std::to_string(round_count));
        }
    })->required();
    add_word(rows, "SEED", "the seed", [&](const std::string& value) {
        seed = whole_number<unsigned int>("SEED", value);
    })->required();
    add_word(rows, "FOLDER", "the case's folder", [&](const std::string& value) { folder = value; })->required();
    add_value(rows, "--frames", "N", with_default("the most frames played", std::to_string(Style{}.frames)),
              [&](const std::string& value) { style.frames = whole_number<long long>("--frames", value); });
    add_switch(rows, "--pauses", style.pauses, "the bot pauses now and then");
    add_switch(rows, "--dumps", style.dumps, "the bot presses D now and then");
    add_switch(rows, "--escapes", style.escapes, "the bot opens the main menu now and then");
    if (const std::optional<int> status = table.read(argc, argv)) return *status;
    seed_random(seed);
    State state = started_round(round);
    QuietHost host;
    Bot bot(seed, style);
    std::vector<std::string> lines;
    long long f = 0;
    for (; f < style.frames && !round_menu_due(state) && host.window_open(); ++f) {
        frame(state, host, bot.decide(state, f, lines));
    }
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "case.txt") << "# Recorded by bublarium-record-case; "
                                       << (state.wygrana     ? "won"
                                           : state.przegrana ? "lost"
                                                             : "unfinished")
                                       << " at frame " << f << ", score " << state.score << "\n"
                                       << "round " << round << "\nseed " << seed << "\nframes " << style.frames << "\n";
    std::ofstream script(folder / "script.txt");
    for (const std::string& line : lines) script << line << "\n";
    std::cout << folder.string() << ": "
              << (state.wygrana     ? "won"
                  : state.przegrana ? "lost"
                                    : "unfinished")
              << " after " << f << " frames, " << lines.size() << " inputs\n";
    return 0;
}
