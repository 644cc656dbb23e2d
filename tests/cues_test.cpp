// What each frame reports for the player's ears: every cue on a small board that makes it happen once.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "game/frame_cues.hpp"
#include "tests/play.hpp"

namespace bublarium {

// Names in the messages of failed expectations.
void PrintTo(Cue cue, std::ostream* out) { *out << cue_names[static_cast<std::size_t>(cue)]; }

namespace testing {
namespace {

constexpr int frames_run = 400;

// An anchor in the top-left corner, away from every shot's path, so that the round is on.
State anchored(std::initializer_list<Ball> balls) {
    State s = board(balls);
    place(s, 0, 1, kolor_green);
    return s;
}

// (0,5)-(0,6) a yellow pair: a yellow shot aimed at (175, 0) lands in (1,7) and pops all three.
State pair_board(std::initializer_list<Ball> more = {}) {
    State s = anchored(more);
    place(s, 0, 5, kolor_yellow);
    place(s, 0, 6, kolor_yellow);
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    load(s, {kolor_yellow, kolor_red, kolor_red, kolor_red});
    return s;
}

// A ball of some kind at (0,6) beside a red couple: a red shot straight up lands
// in (1,7), next to the special ball, and pops with the couple.
State beside_couple(int specjal, int kolor) {
    State s = anchored({{0, 6, kolor, specjal}, {0, 7, kolor_red}, {0, 8, kolor_red}});
    s.parowanie[cell_slot(0, 7)] = parowanie_paired;
    s.parowanie[cell_slot(0, 8)] = parowanie_paired;
    load(s, {kolor_red, kolor_green, kolor_green, kolor_green});
    return s;
}

void no_input(FakeHost&, int) {}

void fire_up(FakeHost& host, int frame) {
    if (frame == 0) {
        host.mouse_at = {175, 100};
        host.click();
    }
}

void fire_at_top(FakeHost& host, int frame) {
    if (frame == 0) {
        host.mouse_at = {175, 0};
        host.click();
    }
}

bool kind_changed(const State& before, const State& after) {
    return after.specjal[cell_slot(0, 6)] != before.specjal[cell_slot(0, 6)];
}

struct CueCase {
    const char* name;
    Cue cue;
    int count;  // in the one frame it is heard in
    State (*board)();
    void (*input)(FakeHost& host, int frame);
    // Picks out, from the state alone, the frame in which the cue must be heard.
    bool (*moment)(const State& before, const State& after);
};

const CueCase cue_cases[] = {
    {"shot", Cue::shot, 1, [] { return anchored({}); }, fire_up,
     [](const State&, const State& after) { return after.ruchy != 0; }},
    // At 25 degrees to the right wall, then up to the left onto the ball at (10,9).
    {"wall bounce", Cue::wall_bounce, 1,
     [] {
         return anchored({{10, 9, kolor_yellow}});
     },
     [](FakeHost& host, int frame) {
         if (frame == 0) {
             host.mouse_at = {350, 330};
             host.click();
         }
     },
     [](const State&, const State& after) { return after.x[shot_slot] >= 310; }},
    {"ceiling bounce", Cue::ceiling_bounce, 1, [] { return anchored({}); }, fire_up,
     [](const State&, const State& after) { return after.y[shot_slot] <= static_cast<float>(after.poz_belki + 17); }},
    {"landing", Cue::landing, 1,
     [] {
         return anchored({{0, 6, kolor_yellow}});
     },
     fire_up, [](const State&, const State& after) { return after.x[first_loaded_slot] > 35; }},
    {"pop of three", Cue::pop, 3, [] { return pair_board(); }, fire_at_top,
     [](const State&, const State& after) { return after.parowanie[cell_slot(0, 6)] == parowanie_popping; }},
    // (1,6) hangs from the pair alone.
    {"fall", Cue::fall, 1,
     [] {
         return pair_board({{1, 6, kolor_red}});
     },
     [](FakeHost& host, int frame) {
         if (frame == 0) {
             host.mouse_at = {185, 0};
             host.click();
         }
     },
     [](const State&, const State& after) { return after.laczenie[cell_slot(1, 6)] == laczenie_falling; }},
    {"ice thawed", Cue::ice_thawed, 1, [] { return beside_couple(specjal_ice, kolor_red); }, fire_up, kind_changed},
    {"whole egg cracked", Cue::egg_cracked, 1, [] { return beside_couple(specjal_egg_two_hits, kolor_cyan); }, fire_up,
     kind_changed},
    {"cracked egg hatched", Cue::egg_cracked, 1, [] { return beside_couple(specjal_egg_one_hit, kolor_cyan); }, fire_up,
     kind_changed},
    {"sleeping ball woken", Cue::sleeper_woken, 1, [] { return beside_couple(specjal_sleeping, kolor_red); }, fire_up,
     kind_changed},
    {"universal ball coloured", Cue::universal_coloured, 1, [] { return beside_couple(specjal_universal, kolor_blue); },
     fire_up, kind_changed},
    // The couple's left ball is a target: it pops with the group and pays three shots.
    {"bonus shots gained", Cue::bonus_gained, 3,
     [] {
         State s = beside_couple(specjal_plain, kolor_green);
         place(s, 0, 7, kolor_red, specjal_target);
         return s;
     },
     fire_up, [](const State&, const State& after) { return after.bonus > 0; }},
    {"pass-through knock-off", Cue::knock_off, 1,
     [] {
         State s = anchored({{0, 6, kolor_red}});
         s.przenikanie = true;
         return s;
     },
     fire_up, [](const State&, const State& after) { return after.laczenie[cell_slot(0, 6)] == laczenie_falling; }},
    {"ceiling starts to drop", Cue::ceiling_drop, 1,
     [] {
         State s = anchored({});
         s.kul_do_opadania = 0;
         return s;
     },
     no_input, [](const State& before, const State& after) { return after.belka_y > before.belka_y; }},
    {"countdown at one", Cue::countdown_at_one, 1,
     [] {
         State s = anchored({});
         s.kul_do_opadania = 2;
         return s;
     },
     fire_up, [](const State&, const State& after) { return after.kul_do_opadania == 1; }},
    {"win", Cue::win, 1,
     [] {
         State s = pair_board();
         s.x[cell_slot(0, 1)] = parked_x;  // no anchor: the pair is all there is
         return s;
     },
     fire_at_top, [](const State&, const State& after) { return after.wygrana; }},
    {"loss", Cue::loss, 1,
     [] {
         State s = anchored({{5, 6, kolor_yellow}});
         s.y[cell_slot(5, 6)] = loss_line_y + 1;  // hangs below the loss line
         return s;
     },
     no_input, [](const State&, const State& after) { return after.przegrana; }},
    {"pause on", Cue::pause_on, 1, [] { return anchored({}); },
     [](FakeHost& host, int frame) {
         if (frame == 2) host.key(Key::P);
     },
     [](const State&, const State& after) { return after.pause; }},
    {"pause off", Cue::pause_off, 1, [] { return anchored({}); },
     [](FakeHost& host, int frame) {
         if (frame == 2 || frame == 5) host.key(Key::P);
     },
     [](const State& before, const State& after) { return before.pause && !after.pause; }},
};

struct Heard {
    std::optional<int> moment;              // the first frame the state shows the event in
    std::vector<std::pair<int, int>> cues;  // (frame, count) of every frame the cue was heard in
    std::map<Cue, int> totals;              // every cue of the run, summed
};

Heard play(const CueCase& c) {
    State s = c.board();
    FakeHost host;
    Heard heard;
    for (int f = 0; f < frames_run; ++f) {
        c.input(host, f);
        const State before = s;
        const FrameCues cues = bublarium::frame(s, host, host.take_input());
        if (!heard.moment && c.moment(before, s)) {
            heard.moment = f;
        }
        if (cues[c.cue] != 0) {
            heard.cues.emplace_back(f, cues[c.cue]);
        }
        for (std::size_t i = 0; i < cue_count; ++i) {
            if (cues.counts[i] != 0) heard.totals[static_cast<Cue>(i)] += cues.counts[i];
        }
    }
    return heard;
}

TEST(Cues, EachIsHeardOnceInTheFrameItHappensWithItsCount) {
    for (const CueCase& c : cue_cases) {
        SCOPED_TRACE(c.name);
        const Heard heard = play(c);
        ASSERT_TRUE(heard.moment.has_value()) << "the board never made it happen";
        EXPECT_EQ(heard.cues, (std::vector<std::pair<int, int>>{{*heard.moment, c.count}}));
    }
}

TEST(Cues, AShotThatMissesEverythingIsAShotAndACeilingBounceOnly) {
    const CueCase& straight_up = cue_cases[2];
    ASSERT_EQ(straight_up.cue, Cue::ceiling_bounce);
    const Heard heard = play(straight_up);
    EXPECT_EQ(heard.totals, (std::map<Cue, int>{{Cue::shot, 1}, {Cue::ceiling_bounce, 1}}))
        << "leaving the field at the bottom is no landing";
}

TEST(Cues, APopWithAFallIsHeardTogetherWithTheLanding) {
    const CueCase& fall = cue_cases[5];
    ASSERT_EQ(fall.cue, Cue::fall);
    const Heard heard = play(fall);
    EXPECT_EQ(heard.totals, (std::map<Cue, int>{{Cue::shot, 1}, {Cue::landing, 1}, {Cue::pop, 3}, {Cue::fall, 1}}));
}

TEST(Cues, ARoundBuiltInTheFrameIsNotHeard) {
    // The last round's balls (popping, falling, special) are replaced by the new round's, unheard.
    State s = beside_couple(specjal_ice, kolor_red);
    s.parowanie[cell_slot(0, 7)] = parowanie_popping;
    s.laczenie[cell_slot(0, 8)] = laczenie_falling;
    s.bonus = 5;
    s.pierwszy = true;
    s.wyj_e = 1;
    FakeHost host;
    const FrameCues cues = bublarium::frame(s, host, host.take_input());
    EXPECT_EQ(cues.counts, FrameCues{}.counts);
}

}  // namespace
}  // namespace testing
}  // namespace bublarium
