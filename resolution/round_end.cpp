#include "resolution/round_end.hpp"

#include <ostream>

#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "ground/window_title.hpp"

namespace bublarium {
namespace {

// Returns whether a hanging ball has come down past the loss line.
bool count_hanging(State& s, std::ostream& console) {
    s.points = 0;
    bool past_line = false;
    for (int z = 1; z < s.k; ++z) {
        if (s.laczenie[z] == laczenie_hanging && s.x[z] > board_left) {
            s.points += 1;
            past_line = past_line || s.y[z] > loss_line_y;
            if (s.kolor[z] > s.liczba_kolorow) {
                s.liczba_kolorow = s.kolor[z];
                console << s.liczba_kolorow;
            }
        }
    }
    return past_line;
}

std::string win(State& s) {
    s.wyj_e += 1;
    // There is no round after the last one to unlock.
    if (s.wyj_e <= round_count) {
        s.wybor_lvl[s.wyj_e] = true;
    }
    s.koniec_gry = true;
    s.wygrana = true;
    s.kula[shot_slot] = false;
    return won_round_title(s.wyj_e - 1);
}

// Whether a colour a draw can give hangs somewhere: a game always has one while balls are counted, a
// replay's board from a stranger (colour 0 everywhere, say) may not.
bool drawable_colour_hangs(const State& s) {
    for (int z = 1; z < s.k; ++z) {
        if (s.laczenie[z] == laczenie_hanging && s.kolor[z] >= kolor_green && s.kolor[z] <= s.liczba_kolorow) {
            return true;
        }
    }
    return false;
}

// Far beyond any game: with at most five colours to draw from, one that hangs is missed this many times
// in a row with a chance below 10^-900.
constexpr int most_colour_draws = 10000;

// Redraws the colour of `slot` until it occurs among the hanging balls; when no draw can give one, or the
// draws run out, the colour stays unmatched.
void keep_colour_on_board(State& s, int slot, bool& found) {
    int draws = 0;
    // Asked only once a redraw is needed: in most frames the colour is on the board at once.
    bool matchable = true;
    do {
        for (int z = 1; z < s.k; ++z) {
            if (s.laczenie[z] == laczenie_hanging && s.kolor[z] == s.kolor[slot]) {
                found = true;
                break;
            }
        }
        if (!found) {
            s.kolor[slot] = 1 + draw_random() % s.liczba_kolorow;
            if (draws++ == 0) matchable = drawable_colour_hangs(s);
        }
    } while (!found && s.points != 0 && matchable && draws < most_colour_draws);
}

void sink_board(State& s) {
    s.kula[shot_slot] = false;
    s.koniec_gry = true;
    s.przegrana = true;
    for (int h = 1; h < s.k; ++h) {
        if (s.laczenie[h] == laczenie_hanging) {
            s.laczenie[h] = laczenie_sinking;
            s.kolor[h] = kolor_lost;
        }
    }
}

// Nothing between the count and this test moves a board ball or changes its hold, so the count's
// finding stands; the board sinks only once a running descent has come to rest.
void loss_test(State& s, bool past_line) {
    if (past_line && s.belka_y >= static_cast<float>(s.poz_belki)) {
        sink_board(s);
    }
    // The slots end one shot before the shot slot: a round that has used them all is lost.
    if (!s.koniec_gry && s.k >= last_loaded_slot) {
        sink_board(s);
    }
}

}  // namespace

std::string round_end(State& s, std::ostream& console) {
    if (s.koniec_gry || s.ruchy != 0) {
        return {};
    }
    s.losowanie = false;
    s.losowanie_k = false;
    const bool past_line = count_hanging(s, console);
    std::string title;
    if (s.points == 0) {
        title = win(s);
    }
    keep_colour_on_board(s, s.k + 1, s.losowanie_k);
    keep_colour_on_board(s, shot_slot, s.losowanie);
    s.x[s.k + 1] = next_ball_x;
    s.y[s.k + 1] = cannon_y;
    loss_test(s, past_line);
    return title;
}

}  // namespace bublarium
