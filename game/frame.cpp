#include "game/frame.hpp"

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

bool win_waited(const State& s) { return s.koniec_gry && s.wygrana_potwierdzenie && s.bezczynny_wygrana > win_wait; }

bool loss_waited(const State& s) {
    return s.koniec_gry && s.przegrana_potwierdzenie && s.bezczynny_przegrana > loss_wait;
}

void count_idle_frames(State& s) {
    s.bezczynny += 1;
    if (s.wygrana) {
        s.bezczynny_wygrana += 1;
    }
    if (s.przegrana) {
        s.bezczynny_przegrana += 1;
    }
}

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

bool click_leads_on(const State& s) {
    return s.koniec_gry &&
           ((s.wygrana && s.bezczynny_wygrana > win_wait) || (s.przegrana && s.bezczynny_przegrana > loss_wait));
}

bool round_menu_due(const State& s) { return !s.pierwszy && (win_waited(s) || loss_waited(s)); }

void place_cannon(State& s, int window_width) {
    s.szer = window_width;
    s.x[0] = static_cast<float>(s.szer / 2);
    s.y[0] = static_cast<float>(s.szer - cannon_above_bottom);
    s.belka_y = static_cast<float>(s.poz_belki);
}

FrameCues frame(State& s, Host& host, const FrameInput& input, const BoardScans& scans) {
    if (s.pierwszy) {
        build_round(s, host.rounds());
    }
    if (win_waited(s)) {
        host.round_menu(s);
        reset(s);
        wall(s, host.rounds());
    }
    if (loss_waited(s)) {
        host.round_menu(s);
        reset(s);
        wall(s, host.rounds());
    }
    if (s.zmiana_tytulu && !s.koniec_gry) {
        host.set_title(round_title(s.wyj_e, s.points));
        s.zmiana_tytulu = false;
    }
    // A round built above is not heard: the cues compare the rest of the frame with the new round.
    const CueWatch watch(s);
    if (!s.pause) {
        update_phases(s, host, input.mouse, scans);
    }
    handle_events(s, host, input.events);
    scene_pass(s, host);
    ball_pass(s, host);
    host.present();
    return watch.cues(s);
}

}  // namespace bublarium
