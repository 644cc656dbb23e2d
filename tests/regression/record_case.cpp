// bublarium-record-case ROUND SEED CASE.replay [--frames N] [--pauses] [--dumps] [--escapes]: a bot plays the
// round as a player would (aiming at balls of the shot's colour, acknowledging the end) and writes what it did
// as a regression case: the replay, recorded as the window records a round, and CASE.fields beside it. The
// bot draws from its own generator, never from the game's random sequence.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "files/atomic_file.hpp"
#include "ground/state.hpp"
#include "history/command_line.hpp"
#include "history/local_date.hpp"
#include "history/program_version.hpp"
#include "history/replay_text.hpp"
#include "history/round_recorder.hpp"
#include "kit/bot.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"
#include "tests/regression/regression_case.hpp"

namespace {

using namespace bublarium;

// Far longer than the bot takes to end any round.
constexpr long long default_frames = 40000;

// The game's prints (the dumps of key D) are left out of the recording's output; a main menu closes
// at once, as the simulator's does, and is recorded so.
class QuietHost : public kit::HeadlessHost {
public:
    explicit QuietHost(RoundRecorder& recorder) : recorder_(recorder) {}
    void main_menu(State& s) override { recorder_.add_menu(s, s); }
    void set_title(const std::string& title) override {
        if (first_title_.empty()) first_title_ = title;
    }
    // The title the round set first: the replay's title, as the window showed it.
    const std::string& first_title() const { return first_title_; }

private:
    RoundRecorder& recorder_;
    std::string first_title_;
};


}  // namespace

int main(int argc, char** argv) {
    int round = 1;
    unsigned int seed = 0;
    std::filesystem::path path;
    long long frames = default_frames;
    kit::Habits habits;
    ProgramOptions table("bublarium-record-case",
                         "A bot plays ROUND from SEED as a player would and writes what it did as a regression case:\n"
                         "the replay CASE and CASE.fields beside it.");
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
    add_word(rows, "CASE", "the case's replay file; CASE.fields is written beside it", [&](const std::string& value) {
        path = value;
    })->required();
    add_value(rows, "--frames", "N", with_default("the most frames played", std::to_string(default_frames)),
              [&](const std::string& value) { frames = whole_number<long long>("--frames", value); });
    add_switch(rows, "--pauses", habits.pauses, "the bot pauses now and then");
    add_switch(rows, "--dumps", habits.dumps, "the bot presses D now and then");
    add_switch(rows, "--escapes", habits.escapes, "the bot opens the main menu now and then");
    if (const std::optional<int> status = table.read(argc, argv)) return *status;
    State state = kit::seeded_round(round, seed);
    Replay header;
    header.program = program_version;
    header.round = round;
    header.seed = seed;
    header.date = local_date(std::time(nullptr));
    RoundRecorder recorder(header, state);
    QuietHost host(recorder);
    kit::Bot bot(kit::Strength::Colour, seed, habits);
    const kit::RoundOutcome outcome = kit::play_frames(
        state, host, frames,
        [&](const State& s, long long f) {
            const FrameInput input = bot.decide(s, f);
            recorder.add_input(input);
            return input;
        },
        [&](const State& s, const kit::PlayedFrame&) {
            recorder.end_frame(s);
            return true;
        });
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
    std::cout << path.string() << ": " << round_result_report_word(outcome.result) << " after " << outcome.frames
              << " frames, " << bot.inputs().size() << " inputs\n";
    return 0;
}
