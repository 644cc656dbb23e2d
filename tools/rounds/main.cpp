// bublarium-rounds: the round designer's tool.
//   check FILE                                   every mistake of a pack, and what makes a round unfair
//   render FILE --round N -o OUT.png [--seed S]  the round's first frame as a picture, without a display
//   export [-o FILE]                             the built-in pack, a start for a pack of one's own
//   certify FILE [-o DIR] [--tries N]            each round won by the planning bot, kept as a replay
#include <iostream>
#include <optional>
#include <string>

#include "history/command_line.hpp"
#include "tools/rounds/certify.hpp"
#include "tools/rounds/commands.hpp"

namespace {

using namespace bublarium;

const char* const about =
    "The tool for writing round packs, the rounds that bublarium --rounds FILE plays. The pack format is\n"
    "described at the top of the exported pack.";

// The words and options of the command given.
struct Arguments {
    std::string file;
    std::string round;
    std::string seed = "1";
    std::optional<std::string> out;
    int tries = rounds::default_certify_tries;
};

ValueReader into(std::string& text) {
    return [&text](const std::string& value) { text = value; };
}

ValueReader into(std::optional<std::string>& text) {
    return [&text](const std::string& value) { text = value; };
}

// A command that reads a pack file, named by its first word.
CLI::App* pack_command(CLI::App& rows, const std::string& name, const std::string& about, std::string& file) {
    CLI::App* command = rows.add_subcommand(name, about);
    add_word(*command, "FILE", "the pack file", into(file))->required();
    return command;
}

int run(int argc, char** argv) {
    ProgramOptions table("bublarium-rounds", about);
    CLI::App& rows = table.table();
    Arguments arguments;
    CLI::App* check_command =
        pack_command(rows, "check",
                     "every mistake of the pack as FILE:LINE:COLUMN, and warnings of rounds that are unfair: a\n"
                     "queue colour not on the board, a round lost before its first shot, and a round where more\n"
                     "than 25% of 60 first aims across the cannon's range lose within two shots (the first shot\n"
                     "loses, or every aim of the next ball after it does). A new player aims about at random at\n"
                     "first; above that share the round punishes it more often than one first shot in four. The\n"
                     "share of every round is listed too; exit status 2 when there is a mistake",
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
    add_value(*certify_command, "--tries", "N", with_default("seeds tried per round", std::to_string(arguments.tries)),
              [&arguments](const std::string& value) { arguments.tries = whole_number<int>("--tries", value); });
    if (argc < 2) throw UsageError(table.usage());
    if (const std::optional<int> status = table.read(argc, argv)) return *status;
    if (check_command->parsed()) return rounds::check(arguments.file);
    if (render_command->parsed()) {
        return rounds::render(arguments.file, arguments.round, arguments.seed, *arguments.out);
    }
    if (export_command->parsed()) return rounds::export_pack(arguments.out);
    if (certify_command->parsed()) return rounds::certify(arguments.file, arguments.out, arguments.tries);
    throw UsageError(table.usage());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "bublarium-rounds: " << error.what() << '\n';
        return usage_status;
    }
}
