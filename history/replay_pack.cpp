#include "history/replay_pack.hpp"

#include <filesystem>
#include <string>
#include <utility>

#include "board/round_pack.hpp"
#include "history/replay_text.hpp"

namespace bublarium {

RoundPack replay_rounds(const Replay& replay) {
    if (replay.pack == built_in_pack_word) {
        return built_in_pack();
    }
    // The path is shown as the replay wrote it, and nothing of the file it names: a replay from a
    // stranger may name any file here, and its lines are not ours to print.
    const std::string pack = "the round pack '" + replay.pack + "' of this replay ";
    const std::string unchecked = pack + "does not check: " + replay.pack + ": ";
    std::error_code unknown;
    if (!std::filesystem::exists(replay.pack, unknown)) {
        throw ReplayError(unchecked + "cannot be read: the pack file named by the replay does not exist here");
    }
    PackReading reading = read_round_pack_file(replay.pack);
    if (reading.has_errors()) {
        const bool file = std::filesystem::is_regular_file(replay.pack, unknown);
        throw ReplayError(unchecked +
                          (file ? "is not a round pack (bublarium-rounds check tells why)" : "cannot be read"));
    }
    if (reading.fingerprint != replay.pack_fingerprint) {
        throw ReplayError(pack + "has changed since the round was recorded");
    }
    if (replay.round > static_cast<int>(reading.pack.rounds.size())) {
        throw ReplayError(pack + "has no round " + std::to_string(replay.round));
    }
    return std::move(reading.pack);
}

}  // namespace bublarium
