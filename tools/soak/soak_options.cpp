/*
 * Builds a ProgramOptions table with two positional words, FRAMES and SEED, each with a callback
 * that stores its parsed value in options. The help text shows the defaults taken from a
 * default-constructed SoakOptions. The table's read gives back an exit status, or nothing when the
 * soak should run.
 */
#include "tools/soak/soak_options.hpp"

#include "history/command_line.hpp"

namespace bublarium::soak {
namespace {

const char* const about =
    "Random scripts and a bot play the 24 rounds in turn, the state checked after every frame; the first\n"
    "finding comes with a script that bublarium-sim replays.";

// A soak of this length runs for days: past it a number is a slip of the keyboard.
constexpr unsigned long long most_frames = 100'000'000'000ULL;

}  // namespace

std::optional<int> read_soak_options(int argc, char** argv, SoakOptions& options) {
    const SoakOptions defaults;
    ProgramOptions table("bublarium-soak", about);
    CLI::App& rows = table.table();
    // FRAMES is parsed with bounds 0 and most_frames passed to whole_number_in; SEED gets no
    // bounds beyond its type.
    add_word(rows, "FRAMES", with_default("the frames to play", std::to_string(defaults.frames)),
             [&](const std::string& value) { options.frames = whole_number_in<unsigned long long>("FRAMES", value, 0, most_frames); });
    add_word(rows, "SEED",
             with_default("the seed of the scripts, the bot and the rounds' seeds", std::to_string(defaults.seed)),
             [&](const std::string& value) { options.seed = whole_number<unsigned long long>("SEED", value); });
    return table.read(argc, argv);
}

}  // namespace bublarium::soak
