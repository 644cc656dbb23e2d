// bublarium-regression CASE_FOLDER ACTUAL_FOLDER [--update]: plays one regression case and compares its
// checkpoints with CASE_FOLDER/expected.txt. On a difference it names the first differing frame and field
// and writes the actual checkpoints to ACTUAL_FOLDER/<case>.txt. --update rewrites expected.txt instead,
// for a change of the rules that is meant.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "history/command_line.hpp"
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
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;
    using namespace bublarium::regression;
    std::filesystem::path folder;
    std::filesystem::path actual_folder;
    bool update = false;
    ProgramOptions table(
        "bublarium-regression",
        "Plays one regression case and compares its checkpoints with CASE_FOLDER/expected.txt; on a\n"
        "difference it names the first differing frame and field and writes the actual checkpoints to\n"
        "ACTUAL_FOLDER/<case>.txt.");
    CLI::App& rows = table.table();
    add_word(rows, "CASE_FOLDER", "the case's folder", [&](const std::string& value) { folder = value; })->required();
    add_word(rows, "ACTUAL_FOLDER", "the folder for the actual checkpoints", [&](const std::string& value) {
        actual_folder = value;
    })->required();
    add_switch(rows, "--update", update, "rewrite expected.txt instead, for a change of the rules that is meant");
    if (const std::optional<int> status = table.read(argc, argv)) return *status;
    const std::string name = folder.filename().string();
    try {
        const std::vector<Checkpoint> actual = play_case(read_case(folder.string()));
        const std::string actual_text = checkpoints_text(actual);
        if (update) {
            write_text(folder / "expected.txt", actual_text);
            std::cout << name << ": " << actual.size() << " checkpoints written\n";
            return 0;
        }
        const std::filesystem::path expected_path = folder / "expected.txt";
        const std::string difference =
            first_difference(parse_checkpoints(read_text(expected_path), expected_path.string()), actual);
        if (difference.empty()) {
            std::cout << name << ": " << actual.size() << " checkpoints agree, last at frame " << actual.back().frame
                      << "\n";
            return 0;
        }
        std::filesystem::create_directories(actual_folder);
        const std::filesystem::path actual_path = actual_folder / (name + ".txt");
        write_text(actual_path, actual_text);
        std::cerr << name << ": " << difference << " (actual checkpoints in " << actual_path.string() << ")\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return 2;
    }
}
