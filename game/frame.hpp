// One frame of the game loop: round build, round transitions, title, update phases, events and drawing.
#pragma once

#include <cstddef>
#include <optional>

#include "game/cue_watch.hpp"
#include "game/frame_cues.hpp"
#include "game/frame_input.hpp"
#include "game/neighbour_scans.hpp"

namespace bublarium {

struct State;
class Host;

// The menus a frame opens part-way: the round menu before its play, the main menu on Escape among its events.
enum class MenuCall { none, main_menu, round_menu };

// One frame that stops where a menu opens and goes on where it stopped once that menu has closed, so
// that a host can show the menu for as many of its own frames as the player takes, without a loop of its own.
class FrameRun {
public:
    // `input` is all the player does in this frame. The board scans are the game's own unless a test or
    // benchmark compares them with others.
    FrameRun(State& s, FrameInput input, const BoardScans& scans = neighbour_scans());

    // Runs the frame on: `none` once it is over, or the menu that opens here; call again once it has closed.
    MenuCall go_on(Host& host);
    // What happened in the frame, for its sounds; asked once it is over.
    FrameCues cues() const;

private:
    enum class Stage { start, after_win_menu, after_loss_menu, events, over };

    MenuCall round_menu_or_on(Stage resume);
    MenuCall play(Host& host);

    State& s_;
    FrameInput input_;
    const BoardScans& scans_;
    Stage stage_ = Stage::start;
    std::size_t next_event_ = 0;
    std::optional<CueWatch> watch_;
};

// One whole frame on a host whose menus close as they open (the simulator, replays, tests): each menu the
// frame opens is the host's main_menu or round_menu call. Returns what happened in the frame.
FrameCues frame(State& s, Host& host, const FrameInput& input, const BoardScans& scans = neighbour_scans());

// Whether this frame would open the round menu after an acknowledged and waited-out win or loss.
bool round_menu_due(const State& s);

// Whether the round has ended and its wait is over, so that a click now opens the round menu.
bool click_leads_on(const State& s);

// Start-up of the game state once the window knows its width: the cannon slot and the ceiling.
void place_cannon(State& s, int window_width);

}  // namespace bublarium
