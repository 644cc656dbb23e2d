#include "tools/rounds/round_maker.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "board/grid.hpp"
#include "ground/codes.hpp"

namespace bublarium::rounds {
namespace {

// Each setting runs from its gentle end to its hard end as the hardness rises, give or take a step.
struct Span {
    double gentle;
    double hard;
};
constexpr Span colour_span{3, 5};
constexpr Span row_span{3, 8};
constexpr Span hanging_span{0.55, 0.9};   // the chance that a cell with a ball above it is filled
constexpr Span special_span{0.02, 0.15};  // the share of balls that are specials
constexpr Span first_drop_span{10, 4};
constexpr Span later_drop_span{9, 4};
constexpr int least_colours = 2;
constexpr int most_colours = 5;
constexpr int least_drop = 3;
// The lowest row a map reaches, well above the line where the round is lost.
constexpr int lowest_row = 8;
// The specials a generated map holds, the helpful ones as often as the obstacles.
constexpr std::array<int, 8> specials{specjal_target,      specjal_pass_through, specjal_question, specjal_ice,
                                      specjal_egg_one_hit, specjal_egg_two_hits, specjal_sleeping, specjal_universal};

double between(Span span, double hardness) { return span.gentle + (span.hard - span.gentle) * hardness; }

// The setting for the hardness, moved by -1, 0 or +1 at random so that rounds of one hardness differ.
int whole_setting(Span span, double hardness, int least, int most, std::mt19937& random) {
    const int jitter = std::uniform_int_distribution<int>(-1, 1)(random);
    return std::clamp(static_cast<int>(std::lround(between(span, hardness))) + jitter, least, most);
}

// Whether a ball in row `row`, column `column` has a filled cell above it to hang from.
bool hangs(const std::vector<std::vector<bool>>& filled, int row, int column) {
    if (row == 0) return true;
    const std::vector<bool>& above = filled[static_cast<std::size_t>(row) - 1];
    // An odd row lies half a pitch left of the even rows: its cell c hangs from cells c - 1 and c above.
    const int left = row % 2 == 1 ? column - 1 : column;
    const int right = left + 1;
    const auto at = [&above](int c) { return c >= 1 && c <= static_cast<int>(above.size()) && above[c - 1U]; };
    return at(left) || at(right);
}

}  // namespace

Round make_round(const std::string& name, double hardness, std::mt19937& random) {
    Round round;
    round.name = name;
    round.colours = whole_setting(colour_span, hardness, least_colours, most_colours, random);
    round.board_colours = round.colours;
    round.kul_do_opadania = whole_setting(first_drop_span, hardness, least_drop, grid_rows, random);
    round.kule_reg = whole_setting(later_drop_span, hardness, least_drop, grid_rows, random);
    const int rows = whole_setting(row_span, hardness, 1, lowest_row + 1, random);
    std::bernoulli_distribution filled_below(between(hanging_span, hardness));
    std::bernoulli_distribution special(between(special_span, hardness));
    std::uniform_int_distribution<int> colour(1, round.colours);
    std::uniform_int_distribution<std::size_t> kind(0, specials.size() - 1);
    std::vector<std::vector<bool>> filled;
    for (int row = 0; row < rows; ++row) {
        filled.emplace_back(static_cast<std::size_t>(row_cells(row)), false);
        for (int column = 1; column <= row_cells(row); ++column) {
            if (!hangs(filled, row, column) || (row > 0 && !filled_below(random))) continue;
            filled.back()[column - 1U] = true;
            MapCell cell{row, column, colour(random), specjal_plain};
            if (special(random)) cell.specjal = specials[kind(random)];
            round.cells.push_back(cell);
        }
    }
    // Every colour the cannon loads is on the board: a colour missing from it is drawn anew by the game.
    // It takes the place of a ball whose colour the board holds more than once; row 0 alone has room.
    std::vector<int> count(static_cast<std::size_t>(round.colours) + 1, 0);
    for (const MapCell& cell : round.cells) ++count[static_cast<std::size_t>(cell.kolor)];
    for (int c = 1; c <= round.colours; ++c) {
        if (count[static_cast<std::size_t>(c)] > 0) continue;
        const auto spare = std::find_if(round.cells.begin(), round.cells.end(), [&count](const MapCell& cell) {
            return count[static_cast<std::size_t>(cell.kolor)] > 1;
        });
        --count[static_cast<std::size_t>(spare->kolor)];
        spare->kolor = c;
        ++count[static_cast<std::size_t>(c)];
    }
    return round;
}

}  // namespace bublarium::rounds
