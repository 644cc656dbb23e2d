#include "board/wall.hpp"

#include <cstddef>

#include "board/grid.hpp"
#include "board/round_catalogue.hpp"
#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"

namespace bublarium {
namespace {

void colour_randomly(State& s, int from, int to) {
    for (int i = from; i <= to; ++i) {
        s.kolor[i] = draw_random() % s.liczba_kolorow + 1;
    }
}

void build_round(State& s, const Round& round) {
    if (round.board_colours != round.colours) {
        // The board takes fewer colours than the loaded balls; slot 150 is drawn twice.
        s.liczba_kolorow = round.board_colours;
        colour_randomly(s, 1, first_loaded_slot);
        s.liczba_kolorow = round.colours;
        colour_randomly(s, first_loaded_slot, shot_slot);
    } else {
        s.liczba_kolorow = round.colours;
        colour_randomly(s, 1, shot_slot);
    }
    for (const MapCell& cell : round.cells) {
        const int slot = cell_slot(cell.row, cell.column);
        const CellCentre centre = cell_centre(cell.row, cell.column, s.r[1]);
        s.x[slot] = centre.x;
        s.y[slot] = centre.y;
        s.specjal[slot] = cell.specjal;
        if (cell.kolor != random_colour) {
            s.kolor[slot] = cell.kolor;
        }
    }
    for (std::size_t m = 0; m < round.queue_colours.size(); ++m) {
        if (round.queue_colours[m] != random_colour) {
            s.kolor[first_loaded_slot + static_cast<int>(m)] = round.queue_colours[m];
        }
    }
    s.kul_do_opadania = round.kul_do_opadania;
    s.kule_reg = round.kule_reg;
    s.bonus = round.bonus;
}

// Touching matchable balls of one colour start paired.
void premark_pairs(State& s) {
    const float reach = static_cast<float>(2 * s.r[1] + 7);
    for (int i = 1; i < first_loaded_slot; ++i) {
        for (int j = i + 1; j < first_loaded_slot; ++j) {
            if (slot_distance(s, i, j) <= reach && s.x[i] > left_wall_x && s.kolor[i] == s.kolor[j] &&
                s.specjal[i] <= specjal_last_matchable && s.specjal[j] <= specjal_last_matchable) {
                s.parowanie[i] = parowanie_paired;
                s.parowanie[j] = parowanie_paired;
            }
        }
    }
}

}  // namespace

void wall(State& s, const RoundPack& pack) {
    bool built = false;
    const int held = static_cast<int>(pack.rounds.size());
    for (int n = 1; n <= round_count && n <= held; ++n) {
        if (s.lvl[n]) {
            build_round(s, pack.rounds[n - 1]);
            built = true;
        }
    }
    // With no round selected the board stays empty, and an empty board must not count as won:
    // the round is over from the start, with neither a win nor a loss to acknowledge.
    if (!built) {
        s.koniec_gry = true;
    }
    s.kolor[shot_slot] = s.kolor[first_loaded_slot];
    s.points = 0;
    premark_pairs(s);
    for (int f = 1; f < s.k; ++f) {
        if (s.y[f] < counted_board_bottom && s.x[f] > board_left) {
            s.points += 1;
        }
    }
}

}  // namespace bublarium
