/*
 * Reads the built-in pack once and hands out its rounds by number; an error in that text throws
 * rather than being reported.
 */
#include "board/round_catalogue.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "board/built_in_pack_text.hpp"
#include "board/round_pack.hpp"
#include "ground/state.hpp"

namespace bublarium {
namespace {

RoundPack read_built_in_pack() {
    PackReading reading = read_round_pack(built_in_pack_text());
    const std::vector<PackProblem> errors = reading.errors();
    // A slip in the game's own rounds; the tests read the same text, so it never ships.
    if (!errors.empty()) throw std::logic_error(describe(built_in_pack_file, errors.front()));
    return std::move(reading.pack);
}

}  // namespace

const RoundPack& built_in_pack() {
    // A function-local static: the text is read on the first call only, and if that read throws, a
    // later call tries again.
    static const RoundPack pack = read_built_in_pack();
    return pack;
}

std::vector<std::string> round_names(const RoundPack& pack) {
    std::vector<std::string> names;
    for (const Round& round : pack.rounds) names.push_back(round.name);
    return names;
}

const Round& round_entry(int n) {
    if (n < 1 || n > round_count) throw std::out_of_range("no round " + std::to_string(n));
    // Round n sits at index n - 1; at() also throws if the pack holds fewer rounds than
    // round_count.
    return built_in_pack().rounds.at(static_cast<std::size_t>(n - 1));
}

}  // namespace bublarium
