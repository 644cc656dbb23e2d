/*
 * Turns window events into flags on the State. A click, Enter or Space fires and acknowledges a
 * round's end, P toggles the pause, Escape sets kontynuacja, and D prints the group marks. Every
 * mouse or key event resets bezczynny to zero.
 */
#include "game/input.hpp"

#include <ostream>

#include "board/grid.hpp"
#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium {
namespace {

void fire_or_acknowledge(State& s) {
    // Firing needs a ball in shot_slot and no pause. The acknowledgement below checks neither, so
    // a click during a pause still acknowledges a finished round.
    if (s.kula[shot_slot] && !s.pause) {
        s.ruch = true;
    }
    // The win is tested first: with both flags set, only the win is acknowledged.
    if (s.wygrana) {
        s.wygrana_potwierdzenie = true;
    } else if (s.przegrana) {
        s.przegrana_potwierdzenie = true;
    }
}

bool handle_key(State& s, Host& host, Key key) {
    switch (key) {
        case Key::Escape: s.kontynuacja = true; return true;
        case Key::P: s.pause = !s.pause; break;
        case Key::Enter:
        case Key::Space: fire_or_acknowledge(s); break;
        case Key::D: dump_group_marks(s, host.console()); break;
        case Key::Other: break;
    }
    return false;
}

// Slots past the arrays (a dump late in a long round) print as blank cells.
void dump_cells(const State& s, std::ostream& out, int from, int count) {
    for (int j = from; j < from + count; ++j) {
        // The bound keeps j inside the arrays. A slot whose x is not right of board_left also
        // prints as blank.
        if (j <= shot_slot && s.x[j] > board_left) {
            out << s.parowanie[j] << ' ';
        } else {
            out << "  ";
        }
    }
}

}  // namespace

void dump_group_marks(const State& s, std::ostream& out) {
    out << '\n';
    // Each pass prints one pair of honeycomb rows: the even row of even_row_cells, then the odd
    // row one space further left. Each row ends with the number of its first slot, starting at
    // slot 1.
    for (int i = 1; i < s.k; i += row_pair_cells) {
        out << "   ";
        dump_cells(s, out, i, even_row_cells);
        out << "   " << i << '\n';
        out << "  ";
        dump_cells(s, out, i + even_row_cells, odd_row_cells);
        out << "   " << i + even_row_cells << '\n';
    }
}

bool handle_event(State& s, Host& host, const Event& event) {
    switch (event.type) {
        case EventType::Closed: host.close_window(); break;
        case EventType::MouseMoved: s.bezczynny = 0; break;
        case EventType::MouseButtonPressed:
            s.bezczynny = 0;
            fire_or_acknowledge(s);
            break;
        // This is the only path that can return true, through Escape in handle_key.
        case EventType::KeyPressed: s.bezczynny = 0; return handle_key(s, host, event.key);
        case EventType::Other: break;
    }
    return false;
}

}  // namespace bublarium
