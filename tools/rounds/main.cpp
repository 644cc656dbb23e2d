// bublarium-rounds: the round designer's tool.
//   check FILE                                   every mistake of a pack, and what makes a round unfair
//   render FILE --round N -o OUT.png [--seed S]  the round's first frame as a picture, without a display
//   export [-o FILE]                             the built-in pack, a start for a pack of one's own
//   certify FILE [-o DIR] [--tries N]            each round won by the planning bot, kept as a replay
//   generate --rounds N --seed S -o FILE         new rounds of rising hardness, each certified winnable
#include <iostream>
#include <optional>
#include <string>

#include "history/command_line.hpp"
#include "tools/rounds/certify.hpp"
#include "tools/rounds/commands.hpp"
#include "tools/rounds/generate.hpp"

namespace {

using namespace bublarium;

// The program's description, handed to the option table together with the tool's name.
const char* const about =
    "The tool for writing round packs, the rounds that bublarium --rounds FILE plays. The pack format is\n"
    "described at the top of the exported pack.";

// The words and options of the command given.
struct Arguments {
    // One field serves check, render and certify, each filling it through pack_command; run acts
    // only on the first subcommand it finds parsed, so the three never share it in one run.
    std::string file;
    // Kept as the text given and passed on to rounds::render as it stands; no number is read here.
    std::string round;
    // Text as well, and "1" when render gets no --seed; with_default shows that value in the help.
    std::string seed = "1";
    // One optional serves render's picture, export's file and certify's folder; it stays empty
    // when -o is not given, which export and certify receive as it is.
    std::optional<std::string> out;
    // Starts at default_certify_tries; a given --tries must be a whole number from 1 to
    // most_certify_tries.
    int tries = rounds::default_certify_tries;
    // The settings of generate; their starting values are the defaults the help shows, and the
    // whole struct is handed to rounds::generate.
    rounds::Generation generation;
};

// A reader that writes each value into `text`; it captures by reference, so `text` must outlive
// the reading, as the members of `arguments` in run do.
ValueReader into(std::string& text) {
    return [&text](const std::string& value) { text = value; };
}

// As above, but assigning makes the optional hold the value, so a given option is told apart from
// one left out.
ValueReader into(std::optional<std::string>& text) {
    return [&text](const std::string& value) { text = value; };
}

// A command that reads a pack file, named by its first word.
CLI::App* pack_command(CLI::App& rows, const std::string& name, const std::string& about, std::string& file) {
    // The pack file is a required positional word of each such subcommand, not an option.
    CLI::App* command = rows.add_subcommand(name, about);
    add_word(*command, "FILE", "the pack file", into(file))->required();
    return command;
}

// Builds every subcommand over one shared Arguments, reads the command line, then runs the one
// command that was parsed and returns its exit status.
int run(int argc, char** argv) {
    ProgramOptions table("bublarium-rounds", about);
    CLI::App& rows = table.table();
    Arguments arguments;
    CLI::App* check_command =
        pack_command(rows, "check",
                     "every mistake of the pack as FILE:LINE:COLUMN, and warnings of rounds that are unfair: a\n"
                     "queue colour not on the board, a round lost before its first shot, and a round where more\n"
                     "than 25% of 60 first aims across the cannon's range lose within two shots (the first shot\n"
                     "loses, or every aim of the next ball after it does), over seeds 1 to 10. A new player aims\n"
                     "about at random at first; above that share the round punishes it more often than one first\n"
                     "shot in four. The game seeds every play from the clock and a round's first colours can decide\n"
                     "its first shot, so the share is taken over ten seeds and the worst seed is named. The share\n"
                     "of every round is listed too; exit status 2 when there is a mistake",
                     arguments.file);
    CLI::App* render_command =
        pack_command(rows, "render",
                     "the round's first frame as a PNG picture, drawn without a display from the pictures and\n"
                     "the font in pliki/ under the working folder",
                     arguments.file);
    add_value(*render_command, "--round", "N", "the round to draw", into(arguments.round))->required();
    add_value(*render_command, "-o", "OUT.png", "the picture to write", into(arguments.out))->required();
    add_value(*render_command, "--seed", "S",
              with_default("seeds the random colours as bublarium-sim --seed does", arguments.seed),
              into(arguments.seed));
    CLI::App* export_command = rows.add_subcommand(
        "export", "the 24 built-in rounds as a pack, to standard output or FILE: a start for your own");
    add_value(*export_command, "-o", "FILE", "the file to write", into(arguments.out));
    CLI::App* certify_command =
        pack_command(rows, "certify",
                     "each round played by the planning bot over seeds until it wins; prints the seed and shots of\n"
                     "each win and keeps it as a replay in DIR; exit status 1 when a round was not won",
                     arguments.file);
    add_value(*certify_command, "-o", "DIR", "the folder for the replays of the wins", into(arguments.out));
    // The option's name is passed in so that an out-of-range value is reported under it.
    add_value(*certify_command, "--tries", "N", with_default("seeds tried per round", std::to_string(arguments.tries)),
              [&arguments](const std::string& value) {
                  arguments.tries = whole_number_in("--tries", value, 1, rounds::most_certify_tries);
              });
    CLI::App* generate_command = rows.add_subcommand(
        "generate",
        "a pack of new rounds (map, colours, ceiling drops, specials) whose hardness rises from round to round:\n"
        "each round is drawn, measured by games of the player-like strength, drawn again harder or gentler\n"
        "until its win rate is near its target, and kept only when the planner wins it and a new player's\n"
        "first aims do not doom it. The numbers stand in a comment above each round. One seed, one pack");
    rounds::Generation& generation = arguments.generation;
    // Makes a reader that stores a whole number in `into`; `option` is captured by value because
    // the string it comes from is a temporary gone once number returns.
    const auto number = [](const std::string& option, int& into) {
        return [option, &into](const std::string& value) { into = whole_number<int>(option, value); };
    };
    // --rounds is required, so generate always receives a count from the command line.
    add_value(*generate_command, "--rounds", "N", "rounds in the pack, 1 to 24", number("--rounds", generation.rounds))
        ->required();
    add_value(*generate_command, "--seed", "S", "seeds every draw", [&generation](const std::string& value) {
        generation.seed = whole_number<unsigned int>("--seed", value);
    })->required();
    add_value(*generate_command, "--target", "WIN_RATE",
              with_default("the first round's target, 5 to 100 percent of games the player-like strength wins; the\n"
                           "targets fall evenly to a quarter of it at the last round, so one number sets how\n"
                           "gentle the whole pack is",
                           std::to_string(generation.first_target)),
              number("--target", generation.first_target));
    add_value(*generate_command, "--tries", "N",
              with_default("rounds drawn for each place at most", std::to_string(generation.tries)),
              number("--tries", generation.tries));
    add_value(
        *generate_command, "--games", "K",
        with_default("the player-like strength's games that measure a drawn round", std::to_string(generation.games)),
        number("--games", generation.games));
    add_value(*generate_command, "-o", "FILE", "the pack to write", [&generation](const std::string& value) {
        generation.out = value;
    })->required();
    // With no words at all the usage is thrown as the error, so main prints it and returns
    // usage_status.
    if (argc < 2) throw UsageError(table.usage());
    // When reading yields a status, the run ends with it and no command runs.
    if (const std::optional<int> status = table.read(argc, argv)) return *status;
    if (check_command->parsed()) return rounds::check(arguments.file);
    if (render_command->parsed()) {
        // *arguments.out holds a value here because render's -o is required.
        return rounds::render(arguments.file, arguments.round, arguments.seed, *arguments.out);
    }
    if (export_command->parsed()) return rounds::export_pack(arguments.out);
    if (certify_command->parsed()) return rounds::certify(arguments.file, arguments.out, arguments.tries);
    if (generate_command->parsed()) return rounds::generate(generation);
    // Reached when the line parses but names no subcommand, for instance only a global option.
    throw UsageError(table.usage());
}

}  // namespace

// Only UsageError is turned into a message prefixed with the tool's name and usage_status; every
// other exception leaves main uncaught.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "bublarium-rounds: " << error.what() << '\n';
        return usage_status;
    }
}
