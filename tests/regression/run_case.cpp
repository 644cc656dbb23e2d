// bublarium-regression CASE.replay ACTUAL_FOLDER [--update]: plays one regression case, a replay, and
// compares the state at its checkpoints with CASE.fields beside it and with the replay's own fingerprints.
// On a difference it names the first differing frame and field and writes the actual fields to
// ACTUAL_FOLDER/<case>.fields. --update records the replay's checkpoints and the fields anew instead, for
// a change of the rules that is meant.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "files/atomic_file.hpp"
#include "history/replay_text.hpp"
#include "tests/regression/regression_case.hpp"

namespace {

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const std::filesystem::path& path, const std::string& text) {
    if (!bublarium::write_file_atomically(path.string(), text)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;
    using namespace bublarium::regression;
    const bool update = argc == 4 && std::string(argv[3]) == "--update";
    if (argc != 3 && !update) {
        std::cerr << "usage: bublarium-regression CASE" << case_extension << " ACTUAL_FOLDER [--update]\n";
        return 2;
    }
    const std::filesystem::path replay_path = argv[1];
    std::filesystem::path fields_path = replay_path;
    fields_path.replace_extension(fields_extension);
    const std::string name = replay_path.stem().string();
    try {
        const Replay replay = read_replay(replay_path.string());
        const CasePlay play = play_case(replay);
        const std::string actual_text = views_text(play.views);
        if (update) {
            write_text(replay_path, replay_text(play.recorded));
            write_text(fields_path, actual_text);
            std::cout << name << ": " << play.views.size() << " checkpoints written\n";
            return 0;
        }
        std::string difference =
            first_difference(parse_views(read_text(fields_path), fields_path.string()), play.views);
        if (difference.empty() && !play.verdict.matches) difference = verdict_text(replay, play.verdict);
        if (difference.empty()) {
            std::cout << name << ": " << play.views.size() << " checkpoints agree, last at frame "
                      << play.views.back().frame << "\n";
            return 0;
        }
        std::filesystem::create_directories(argv[2]);
        const std::filesystem::path actual_path = std::filesystem::path(argv[2]) / (name + fields_extension);
        write_text(actual_path, actual_text);
        std::cerr << name << ": " << difference << " (actual fields in " << actual_path.string() << ")\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return 2;
    }
}
