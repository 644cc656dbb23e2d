#include "history/replay_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <regex>
#include <vector>

#include "history/replay_text.hpp"
#include "files/atomic_file.hpp"

namespace bublarium {
namespace {

namespace fs = std::filesystem;

const char* const record_mark = "_rekord";

// The names this game gives its replays; nothing else in the folder is ever removed.
const std::regex replay_name(
    R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_runda\d\d_(wygrana|przegrana|przerwana)(_rekord)?(_\d+)?\.txt)");

// The names sort as the rounds were started: the date comes first, written with leading zeros.
void remove_old_replays(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, replay_name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (std::size_t i = 0; i + replays_kept < names.size(); ++i) {
        if (names[i].find(record_mark) == std::string::npos) {
            fs::remove(folder / names[i], error);
        }
    }
}

}  // namespace

const char* const replay_folder_name = "replays";

std::string replay_file_name(const Replay& replay, bool record) {
    std::string date = replay.date;
    std::replace(date.begin(), date.end(), ' ', '_');
    std::replace(date.begin(), date.end(), ':', '-');
    const std::string round = (replay.round < 10 ? "0" : "") + std::to_string(replay.round);
    return date + "_runda" + round + "_" + replay.result + (record ? record_mark : "") + ".txt";
}

std::string save_replay(const std::string& folder, const Replay& replay, bool record) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << "bublarium: cannot make the folder " << folder << ": " << error.message() << "; replay not kept\n";
        return "";
    }
    const std::string name = replay_file_name(replay, record);
    fs::path path = fs::path(folder) / name;
    // Two rounds started within one second.
    for (int n = 2; fs::exists(path, error); ++n) {
        path = fs::path(folder) / (name.substr(0, name.size() - 4) + "_" + std::to_string(n) + ".txt");
    }
    if (!write_file_atomically(path.string(), replay_text(replay))) {
        return "";
    }
    remove_old_replays(folder);
    return path.string();
}

}  // namespace bublarium
