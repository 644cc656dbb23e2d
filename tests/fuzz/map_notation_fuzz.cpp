// Fuzzing the round map notation: any text is either cells inside the board or one invalid_argument.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "board/grid.hpp"
#include "board/map_notation.hpp"
#include "ground/state.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bublarium;
    try {
        for (const MapCell& cell : parse_round_map(std::string_view(reinterpret_cast<const char*>(data), size), 1)) {
            const int slot = cell_slot(cell.row, cell.column);
            if (slot < 1 || slot >= first_loaded_slot || cell.kolor < 0 || cell.kolor > 5) __builtin_trap();
        }
    } catch (const std::invalid_argument&) {}
    return 0;
}
