/*
 * Runs one frame as steps that can stop and resume: go_on builds the first round, opens the round
 * menu after a waited-out win or loss, rebuilds the board once that menu closes, updates the
 * title, snapshots the state for cues, runs the update phases unless paused, then handles the
 * events and draws. An Escape among the events returns main_menu, and the next go_on resumes at
 * the following event. frame drives go_on to the end on hosts whose menus return at once, then
 * compares the state for cues.
 */
#include "game/frame.hpp"

#include <utility>

#include "board/ceiling.hpp"
#include "board/wall.hpp"
#include "game/ball_pass.hpp"
#include "game/cue_watch.hpp"
#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "game/hud.hpp"
#include "game/input.hpp"
#include "game/reset.hpp"
#include "game/start_round.hpp"
#include "ground/codes.hpp"
#include "ground/frame_counts.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "ground/window_title.hpp"
#include "resolution/connectivity.hpp"
#include "resolution/landing.hpp"
#include "resolution/round_end.hpp"
#include "resolution/special_balls.hpp"
#include "shooting/aiming.hpp"
#include "shooting/flight.hpp"

namespace bublarium {
namespace {

// Unlike click_leads_on, these also need the win or loss acknowledged, so the round menu opens on
// its own only after that.
bool win_waited(const State& s) { return s.koniec_gry && s.wygrana_potwierdzenie && s.bezczynny_wygrana > win_wait; }

bool loss_waited(const State& s) {
    return s.koniec_gry && s.przegrana_potwierdzenie && s.bezczynny_przegrana > loss_wait;
}

// Runs only in unpaused frames. The win and loss counters grow only once their flag is set, so
// they measure the wait since the round ended.
void count_idle_frames(State& s) {
    s.bezczynny += 1;
    if (s.wygrana) {
        s.bezczynny_wygrana += 1;
    }
    if (s.przegrana) {
        s.bezczynny_przegrana += 1;
    }
}

// The connectivity pass runs only when the landing scan reports a landing and kolizja is still
// set; a title from round_end replaces the window's only when it is not empty.
void board_resolution(State& s, Host& host, const BoardScans& scans) {
    knock_off(s);
    if (s.przenikanie && s.y[shot_slot] <= static_cast<float>(s.poz_belki)) {
        scans.ceiling_pass(s);
    }
    scans.mark_refresh(s);
    if (landing_scan(s, scans) && s.kolizja) {
        scans.connectivity_pass(s);
    }
    loosening(s);
    const std::string title = round_end(s, host.console());
    if (!title.empty()) {
        host.set_title(title);
    }
    question_colour(s);
}

void update_phases(State& s, Host& host, MousePosition mouse, const BoardScans& scans) {
    count_idle_frames(s);
    aim(s, mouse.x, mouse.y);
    ceiling_descent(s);
    shot_flight(s);
    take_hud_numbers(s);
    scans.aim_guide(s);
    board_resolution(s, host, scans);
}

void scene_pass(State& s, Host& host) {
    host.draw_scene(s);
    if (s.bonus > 0) {
        // The full guide was drawn: no ball shakes for an idle hint.
        s.pozx[guide_landing_point] = parked_x;
        s.pozy[guide_landing_point] = off_field_y;
    }
}

}  // namespace

// Needs no acknowledgement, only the end of the round and the wait after it.
bool click_leads_on(const State& s) {
    return s.koniec_gry &&
           ((s.wygrana && s.bezczynny_wygrana > win_wait) || (s.przegrana && s.bezczynny_przegrana > loss_wait));
}

// Never while the first round is still to be built.
bool round_menu_due(const State& s) { return !s.pierwszy && (win_waited(s) || loss_waited(s)); }

void place_cannon(State& s, int window_width) {
    s.szer = window_width;
    // The cannon's height is taken from the width, not from any window height.
    s.x[0] = static_cast<float>(s.szer / 2);
    s.y[0] = static_cast<float>(s.szer - cannon_above_bottom);
    s.belka_y = static_cast<float>(s.poz_belki);
}

FrameRun::FrameRun(State& s, FrameInput input, const BoardScans& scans)
    : s_(s), input_(std::move(input)), scans_(scans) {}

// An acknowledged win or loss waited out opens the round menu; the next round is built once it closes.
MenuCall FrameRun::round_menu_or_on(Stage resume) {
    // The stage is kept before returning, so the next go_on starts after the menu.
    stage_ = resume;
    return MenuCall::round_menu;
}

MenuCall FrameRun::go_on(Host& host) {
    switch (stage_) {
        case Stage::start:
            // A win waited out is checked before a loss.
            if (s_.pierwszy) {
                build_round(s_, host.rounds());
            }
            if (win_waited(s_)) {
                return round_menu_or_on(Stage::after_win_menu);
            }
            if (loss_waited(s_)) {
                return round_menu_or_on(Stage::after_loss_menu);
            }
            break;
        case Stage::after_win_menu:
        case Stage::after_loss_menu:
            // The round the menu chose, built on a cleared board.
            reset(s_);
            wall(s_, host.rounds());
            // After a win's menu, a loss also waited out opens the menu once more; after a loss's
            // menu nothing is checked again, so a frame opens at most two round menus.
            if (stage_ == Stage::after_win_menu && loss_waited(s_)) {
                return round_menu_or_on(Stage::after_loss_menu);
            }
            break;
        case Stage::events: return play(host);
        case Stage::over: return MenuCall::none;
    }
    // The flag is cleared once the title is set, so the title changes only when something asks for
    // it again.
    if (s_.zmiana_tytulu && !s_.koniec_gry) {
        host.set_title(round_title(s_.wyj_e, s_.points));
        s_.zmiana_tytulu = false;
    }
    // A round built above is not heard: the cues compare the rest of the frame with the new round.
    watch_.emplace(s_);
    // A paused frame skips every update phase, idle counts included, but still handles its events
    // and draws.
    if (!s_.pause) {
        update_phases(s_, host, input_.mouse, scans_);
    }
    stage_ = Stage::events;
    return play(host);
}

// The events from where the last main menu stopped them, then the drawing passes.
MenuCall FrameRun::play(Host& host) {
    // next_event_ is moved past an Escape before returning, so a resumed play never handles that
    // event twice.
    while (next_event_ < input_.events.size()) {
        // A closed window reports nothing more: events queued behind the close are dropped.
        if (!host.window_open()) {
            break;
        }
        if (handle_event(s_, host, input_.events[next_event_++])) {
            return MenuCall::main_menu;
        }
    }
    // Drawing starts only once every event is handled or the window has closed.
    scene_pass(s_, host);
    ball_pass(s_, host);
    host.present();
    stage_ = Stage::over;
    return MenuCall::none;
}

// watch_ is filled on every path to the events, so cues is asked only after go_on has returned
// none.
FrameCues FrameRun::cues() const { return watch_->cues(s_); }

FrameCues frame(State& s, Host& host, const FrameInput& input, const BoardScans& scans) {
    FrameRun run(s, input, scans);
    // Each menu the run asks for is shown between two go_on calls, until one returns none.
    for (MenuCall menu = run.go_on(host); menu != MenuCall::none; menu = run.go_on(host)) {
        if (menu == MenuCall::main_menu) {
            host.main_menu(s);
        } else {
            host.round_menu(s);
        }
    }
    return run.cues();
}

}  // namespace bublarium
