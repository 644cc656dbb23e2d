// Fuzzing the round pack reader: any bytes give problems that each name a place, and a pack read
// without errors holds only rounds the level builder can build.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/grid.hpp"
#include "board/round_pack.hpp"
#include "board/wall.hpp"
#include "ground/state.hpp"

namespace {

using namespace bublarium;

bool sound(const Round& round) {
    if (round.colours < 1 || round.colours > 5 || round.board_colours < 1 || round.board_colours > round.colours) {
        return false;
    }
    if (round.queue_colours.size() > static_cast<std::size_t>(shot_slot - first_loaded_slot)) return false;
    for (const int colour : round.queue_colours) {
        if (colour < 0 || colour > round.colours) return false;
    }
    for (const MapCell& cell : round.cells) {
        if (cell.row < 0 || cell.row >= grid_rows || cell.column < 1 || cell.column > row_cells(cell.row) ||
            cell.kolor < 0 || cell.kolor > 5) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PackReading reading = read_round_pack(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const PackProblem& problem : reading.problems) {
        if (problem.line < 1 || problem.column < 1 || problem.what.empty()) __builtin_trap();
    }
    if (reading.has_errors()) return 0;
    if (reading.pack.rounds.empty() || reading.pack.rounds.size() > round_count) __builtin_trap();
    for (std::size_t n = 1; n <= reading.pack.rounds.size(); ++n) {
        if (!sound(reading.pack.rounds[n - 1])) __builtin_trap();
        // The builder writes only inside the slot arrays, which the sanitizers watch.
        State s;
        s.lvl.fill(false);
        s.lvl[n] = true;
        wall(s, reading.pack);
    }
    return 0;
}
