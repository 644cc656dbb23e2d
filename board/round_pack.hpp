// Round packs: up to 24 rounds in a UTF-8 text, each with its settings and its map.
//   pack: Moje rundy        the pack's name, before its rounds
//   round: Pierwsza         starts a round and names it
//   colours: 3              random colours; "4 board, 5 loaded" colours the board with fewer
//   kul_do_opadania: 6      shots before the first ceiling drop (6 when left out)
//   kule_reg: 6             shots between later drops (6 when left out)
//   bonus: 0                shots with the full aim guide at the start (0 when left out)
//   queue: 3 r 2            fixed colours of the first balls loaded; r keeps a random one
//   0: 5×. 1K 5×.           the map rows, in the notation of map_notation.hpp
// Text after # is a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/pack_text.hpp"
#include "board/round_catalogue.hpp"

namespace bublarium {

// The largest pack file read: 24 rounds with full maps and queues, commented line by line, take some
// tens of kilobytes.
constexpr long long largest_pack_bytes = 1024 * 1024;
// The errors listed before the reading stops: more tell nothing new and only cost time and memory.
constexpr int most_pack_errors = 100;

struct PackReading {
    RoundPack pack;
    std::vector<int> round_lines;       // the line of each round's "round:"
    std::vector<PackProblem> problems;  // errors and warnings, in the order of the text
    std::uint64_t fingerprint = 0;      // of the text byte for byte, so that a replay can tell its pack changed

    bool has_errors() const;
    std::vector<PackProblem> errors() const;
};

PackReading read_round_pack(std::string_view text);
// A file that cannot be read is one problem of the whole file.
PackReading read_round_pack_file(const std::string& path);

}  // namespace bublarium
