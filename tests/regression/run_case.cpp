// bublarium-regression CASE.replay ACTUAL_FOLDER [--update]: plays one regression case, a replay, and
// compares the state at its checkpoints with CASE.fields beside it and with the replay's own fingerprints.
// On a difference it names the first differing frame and field and writes the actual fields to
// ACTUAL_FOLDER/<case>.fields. --update records the replay's checkpoints and the fields anew instead, for
// a change of the rules that is meant.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "files/atomic_file.hpp"
#include "history/command_line.hpp"
#include "history/replay_text.hpp"
#include "tests/regression/regression_case.hpp"

namespace {

std::string read_text(const std::filesystem::path& path) {
    // Read in binary mode so the text is compared byte for byte as stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const std::filesystem::path& path, const std::string& text) {
    // A failed write becomes an exception, which main reports with status 2.
    if (!bublarium::write_file_atomically(path.string(), text)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

}  // namespace

// Exits 0 when the fields and the replay's own verdict agree or after --update, 1 on a difference
// after writing the actual fields, and 2 on any exception, such as an unreadable or unparsable
// file.
int main(int argc, char** argv) {
    using namespace bublarium;
    using namespace bublarium::regression;
    std::filesystem::path replay_path;
    std::filesystem::path actual_folder;
    bool update = false;
    ProgramOptions table(
        "bublarium-regression",
        "Plays one regression case, a replay, and compares the state at its checkpoints with CASE.fields\n"
        "beside it and with the replay's own fingerprints; on a difference it names the first differing\n"
        "frame and field and writes the actual fields to ACTUAL_FOLDER/<case>.fields.");
    CLI::App& rows = table.table();
    add_word(rows, "CASE", "the case's replay file", [&](const std::string& value) { replay_path = value; })
        ->required();
    add_word(rows, "ACTUAL_FOLDER", "the folder for the actual fields", [&](const std::string& value) {
        actual_folder = value;
    })->required();
    add_switch(rows, "--update", update, "record the checkpoints and the fields anew, for a change of the rules that is meant");
    // A status from reading the options ends the program with that status; an empty one means go
    // on.
    if (const std::optional<int> status = table.read(argc, argv)) return *status;
    std::filesystem::path fields_path = replay_path;
    // The expected fields sit beside the case: cases/a.replay gives cases/a.fields.
    fields_path.replace_extension(fields_extension);
    // The stem names the case in every message and names the actual fields file.
    const std::string name = replay_path.stem().string();
    try {
        const Replay replay = read_replay(replay_path.string());
        const CasePlay play = play_case(replay);
        const std::string actual_text = views_text(play.views);
        if (update) {
            // --update overwrites the case's replay with the one recorded anew, and its fields,
            // without comparing anything.
            write_text(replay_path, replay_text(play.recorded));
            write_text(fields_path, actual_text);
            std::cout << name << ": " << play.views.size() << " checkpoints written\n";
            return 0;
        }
        // The fields are compared first, and the replay's own verdict is consulted only when they
        // agree, so a field difference is the one reported. A missing fields file throws and exits
        // with 2.
        std::string difference =
            first_difference(parse_views(read_text(fields_path), fields_path.string()), play.views);
        if (difference.empty() && !play.verdict.matches) difference = verdict_text(replay, play.verdict);
        if (difference.empty()) {
            std::cout << name << ": " << play.views.size() << " checkpoints agree, last at frame "
                      << play.views.back().frame << "\n";
            return 0;
        }
        // The actual folder is created only when there is something to write into it.
        std::filesystem::create_directories(actual_folder);
        const std::filesystem::path actual_path = actual_folder / (name + fields_extension);
        write_text(actual_path, actual_text);
        std::cerr << name << ": " << difference << " (actual fields in " << actual_path.string() << ")\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return 2;
    }
}
