#include "board/round_catalogue.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "board/map_notation.hpp"
#include "board/round_maps.hpp"

namespace bublarium {
namespace {

std::array<Round, round_count> parse_rounds() {
    std::array<Round, round_count> rounds;
    for (int n = 1; n <= round_count; ++n) {
        const RoundText& text = round_texts()[n - 1];
        rounds[n - 1] = {text.colours, text.board_colours,           text.kul_do_opadania, text.kule_reg,
                         text.bonus,   parse_round_map(text.map, n), text.queue_colours};
    }
    return rounds;
}

}  // namespace

const Round& round_entry(int n) {
    if (n < 1 || n > round_count) throw std::out_of_range("no round " + std::to_string(n));
    static const std::array<Round, round_count> rounds = parse_rounds();
    return rounds[n - 1];
}

}  // namespace bublarium
