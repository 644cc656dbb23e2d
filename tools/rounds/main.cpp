// bublarium-rounds: the round designer's tool.
//   check FILE                                   every mistake of a pack, and what makes a round unfair
//   render FILE --round N -o OUT.png [--seed S]  the round's first frame as a picture, without a display
//   export [-o FILE]                             the built-in pack, a start for a pack of one's own
//   certify FILE [-o DIR] [--tries N]            each round won by the planning bot, kept as a replay
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/rounds/certify.hpp"
#include "tools/rounds/commands.hpp"

namespace {

using namespace bublarium::rounds;
using bublarium::UsageError;

constexpr const char* usage =
    "usage: bublarium-rounds check FILE | render FILE --round N -o OUT.png [--seed S] | export [-o FILE] | certify FILE [-o DIR] [--tries N] | --help";

constexpr const char* help =
    "bublarium-rounds: the tool for writing round packs, the rounds that bublarium --rounds FILE plays.\n"
    "\n"
    "  check FILE     every mistake of the pack as FILE:LINE:COLUMN, and warnings of rounds that are\n"
    "                 unfair: a queue colour not on the board, a round lost before its first shot, and a\n"
    "                 round where more than 25% of 60 first aims across the cannon's range lose within two\n"
    "                 shots (the first shot loses, or every aim of the next ball after it does). A new\n"
    "                 player aims about at random at first; above that share the round punishes it more\n"
    "                 often than one first shot in four. The share of every round is listed too; exit\n"
    "                 status 2 when there is a mistake\n"
    "  render FILE --round N -o OUT.png [--seed S]\n"
    "                 the round's first frame as a PNG picture, drawn without a display from the\n"
    "                 pictures and the font in pliki/ under the working folder; S seeds the random\n"
    "                 colours as bublarium-sim --seed does (default 1)\n"
    "  export [-o FILE]\n"
    "                 the 24 built-in rounds as a pack, to standard output or FILE: a start for your own\n"
    "  --help         this text\n"
    "\n"
    "The pack format is described at the top of the exported pack.\n";

// The command's file and its options, each given at most once.
struct Arguments {
    std::optional<std::string> file;
    std::map<std::string, std::string> options;
};

Arguments read_arguments(int argc, char** argv, const std::vector<std::string>& known) {
    Arguments arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("-", 0) != 0) {
            if (arguments.file) throw UsageError("one file only, not also '" + word + "'");
            arguments.file = word;
            continue;
        }
        bool found = false;
        for (const std::string& option : known) found = found || option == word;
        if (!found) throw UsageError("unknown option '" + word + "'");
        if (i + 1 == argc) throw UsageError(word + " needs a value");
        if (!arguments.options.emplace(word, argv[++i]).second) throw UsageError(word + " is given twice");
    }
    return arguments;
}

const std::string& needed(const std::optional<std::string>& value, const std::string& what) {
    if (!value) throw UsageError(what + " is missing");
    return *value;
}

std::optional<std::string> option(const Arguments& arguments, const std::string& name) {
    const auto found = arguments.options.find(name);
    if (found == arguments.options.end()) return std::nullopt;
    return found->second;
}

int run(int argc, char** argv) {
    if (argc < 2) throw UsageError(usage);
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << help;
        return 0;
    }
    if (command == "check") {
        const Arguments arguments = read_arguments(argc, argv, {});
        return check(needed(arguments.file, "the pack file"));
    }
    if (command == "render") {
        const Arguments arguments = read_arguments(argc, argv, {"--round", "--seed", "-o"});
        return render(needed(arguments.file, "the pack file"), needed(option(arguments, "--round"), "--round"),
                      option(arguments, "--seed").value_or("1"), needed(option(arguments, "-o"), "-o OUT.png"));
    }
    if (command == "export") {
        const Arguments arguments = read_arguments(argc, argv, {"-o"});
        if (arguments.file) throw UsageError("export takes no file but -o FILE");
        return export_pack(option(arguments, "-o"));
    }
    if (command == "certify") {
        const Arguments arguments = read_arguments(argc, argv, {"-o", "--tries"});
        const auto tries = option(arguments, "--tries");
        return certify(needed(arguments.file, "the pack file"), option(arguments, "-o"),
                       tries ? bublarium::whole_number<int>("--tries", *tries) : default_certify_tries);
    }
    throw UsageError("unknown command '" + command + "'; " + usage);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << "bublarium-rounds: " << error.what() << '\n';
        return 2;
    }
}
