/*
 * Offers the how-to-play pages once: only while no round has a record and the note file is absent,
 * and it writes the note as it makes the offer.
 */
#include "screens/first_start.hpp"

#include <filesystem>
#include <system_error>

#include "files/atomic_file.hpp"

namespace bublarium {

const char* const how_to_play_offered_file_name = "jak_grac.txt";

namespace {

constexpr const char* offered_note = "pokazano\n";

bool no_records(const RecordTable& records) {
    for (int n = 1; n <= round_count; ++n) {
        if (records.of(n)) return false;
    }
    return true;
}

}  // namespace

bool offer_how_to_play(const RecordTable& records, const std::string& offered_path) {
    std::error_code unknown;
    // An error while checking for the file leaves `exists` false, so the file counts as absent and
    // the offer is made.
    if (!no_records(records) || std::filesystem::exists(offered_path, unknown)) return false;
    write_file_atomically(offered_path, offered_note);
    return true;
}

}  // namespace bublarium
