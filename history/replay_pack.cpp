#include "history/replay_pack.hpp"

#include <string>
#include <utility>

#include "board/round_pack.hpp"
#include "history/replay_text.hpp"

namespace bublarium {

RoundPack replay_rounds(const Replay& replay) {
    if (replay.pack == built_in_pack_word) {
        return built_in_pack();
    }
    PackReading reading = read_round_pack_file(replay.pack);
    const std::string pack = "the round pack '" + replay.pack + "' of this replay ";
    if (reading.has_errors()) {
        throw ReplayError(pack + "does not check: " + describe(replay.pack, reading.errors().front()));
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
