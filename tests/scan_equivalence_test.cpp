// The game's neighbour lookups against the plain scans over every slot: the same random play on
// every round, from the built boards and from randomly crowded ones, must leave the same state
// after every frame, bit for bit, and print the same text.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/grid.hpp"
#include "game/frame.hpp"
#include "game/start_round.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/random.hpp"
#include "ground/state_fingerprint.hpp"
#include "kit/boards.hpp"
#include "kit/plain_scans.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

constexpr int frames_per_run = 2500;

struct Run {
    std::vector<std::uint64_t> fingerprints;
    std::vector<std::string> printed;
};

State built_round(int round, unsigned seed) {
    State s = started_round(round);
    seed_random(seed);
    build_round(s, built_in_pack());
    return s;
}

// Fills parked board slots with balls in random cells, a few pixels off now and then, so that
// balls overlap and distances fall on both sides of every threshold.
void crowd(State& s, std::mt19937& random) {
    const int kinds[] = {specjal_plain,       specjal_plain,        specjal_plain,    specjal_plain,
                         specjal_target,      specjal_pass_through, specjal_question, specjal_ice,
                         specjal_egg_one_hit, specjal_egg_two_hits, specjal_sleeping, specjal_universal};
    std::uniform_int_distribution<int> colour(kolor_green, kolor_cyan);
    std::uniform_int_distribution<int> kind(0, 11);
    for (int slot = 1; slot < first_loaded_slot; ++slot) {
        if (s.x[slot] > 0 || random() % 3 != 0) {
            continue;
        }
        kit::land_on_random_cell(s, slot, random);
        s.kolor[slot] = colour(random);
        s.specjal[slot] = kinds[kind(random)];
    }
}

// Random input: the mouse anywhere around the window, frequent clicks, now and then a pause,
// a dump or an armed pass-through shot.
Run play(State s, const BoardScans& scans, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> position(-60, 410);
    std::uniform_int_distribution<int> chance(0, 999);
    seed_random(seed);
    FakeHost host;
    Run run;
    for (int n = 0; n < frames_per_run; ++n) {
        if (chance(random) < 30) {
            host.mouse_at = {position(random), position(random)};
            host.events.push_back({EventType::MouseMoved, Key::Other});
        }
        const int roll = chance(random);
        if (roll < 60) {
            host.click();
        } else if (roll < 64) {
            host.key(Key::P);
        } else if (roll < 66) {
            host.key(Key::D);
        } else if (roll < 70) {
            host.key(Key::Enter);
        } else if (roll < 72) {
            s.przenikanie = true;
        }
        frame(s, host, scans);
        run.fingerprints.push_back(state_fingerprint(s));
        run.printed.push_back(host.printed().str());
        host.printed().str("");
    }
    return run;
}

void expect_same_play(const State& start, unsigned seed) {
    const Run fast = play(start, neighbour_scans(), seed);
    const Run plain = play(start, reference::plain_scans(), seed);
    for (int n = 0; n < frames_per_run; ++n) {
        ASSERT_EQ(fast.fingerprints[n], plain.fingerprints[n]) << "first differing frame " << n;
        ASSERT_EQ(fast.printed[n], plain.printed[n]) << "frame " << n;
    }
}

class ScanEquivalence : public ::testing::TestWithParam<int> {};

TEST_P(ScanEquivalence, BuiltBoardPlaysTheSame) {
    const int round = GetParam();
    expect_same_play(built_round(round, 100 + round), 7 * round);
}

TEST_P(ScanEquivalence, CrowdedBoardPlaysTheSame) {
    const int round = GetParam();
    State s = built_round(round, 200 + round);
    std::mt19937 random(300 + round);
    crowd(s, random);
    expect_same_play(s, 11 * round);
}

INSTANTIATE_TEST_SUITE_P(EveryRound, ScanEquivalence, ::testing::Range(1, round_count + 1));

}  // namespace
}  // namespace bublarium::testing
