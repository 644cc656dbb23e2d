#include "history/replay_folder.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <regex>
#include <vector>

#include "history/replay_text.hpp"
#include "files/atomic_file.hpp"
#include "files/bounded_read.hpp"
#include "files/file_report.hpp"

namespace bublarium {
namespace {

namespace fs = std::filesystem;

const char* const record_mark = "_rekord";

// The names this game gives its replays.
const std::regex replay_name(
    R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_runda\d\d_(wygrana|przegrana|przerwana)(_rekord)?(_\d+)?\.txt)");

// A replay the game wrote: a regular file of a replay's name whose first line is a replay's. Links, folders
// and the player's own files of such a name are never counted, let alone removed.
bool written_by_the_game(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
    if (!std::regex_match(entry.path().filename().string(), replay_name)) return false;
    // The first line and its line end: however large the file, nothing more is read.
    const std::string first = replay_first_line();
    const std::string start = read_file_start(entry.path().string(), static_cast<long long>(first.size()) + 1).text;
    return start == first || start == first + "\n";
}

// The oldest go first, by when they were written: a name's date may lie in the future, and would then
// crowd out every new replay.
void remove_old_replays(const fs::path& folder, const fs::path& just_written) {
    std::error_code error;
    // A linked folder may be anywhere: nothing is removed through it (said at start-up).
    if (fs::is_symlink(folder, error)) return;
    std::vector<std::pair<fs::file_time_type, fs::path>> replays;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path() == just_written || !written_by_the_game(entry)) continue;
        replays.emplace_back(entry.last_write_time(error), entry.path());
    }
    std::sort(replays.begin(), replays.end());
    // The replay just written is one of the last kept.
    for (std::size_t i = 0; i + replays_kept < replays.size() + 1; ++i) {
        if (replays[i].second.filename().string().find(record_mark) == std::string::npos) {
            fs::remove(replays[i].second, error);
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
    return date + "_runda" + round + "_" + round_result_word(replay.result) + (record ? record_mark : "") + ".txt";
}

void tell_if_linked(const std::string& folder) {
    std::error_code error;
    if (fs::is_symlink(folder, error)) {
        report_file_problem("bublarium: " + folder +
                            " is a link: no old replay is removed through it, so every one is kept");
    }
}

std::string save_replay(const std::string& folder, const Replay& replay, bool record) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        report_file_problem("bublarium: cannot make the folder " + folder + ": " + error.message() + "; replay not kept");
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
    remove_old_replays(folder, path);
    return path.string();
}

}  // namespace bublarium
