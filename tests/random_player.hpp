// A random player for whole rounds through the frame loop: it aims, fires, pauses, dumps the marks and
// acknowledges the end of a round, from a generator of its own.
#pragma once

#include <random>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {

// Draws from its own generator, so that a change to the player never changes the boards the rounds build.
class Player {
public:
    Player(State& s, unsigned seed) : s_(s), random_(seed) {}

    // One frame of random play: aim, fire whenever a shot can go, pause now and then, acknowledge the end.
    void step(FakeHost& host) {
        if (paused_for_ > 0 && --paused_for_ == 0) {
            host.key(Key::P);
        } else if (paused_for_ == 0 && below(400) == 0) {
            host.key(Key::P);
            paused_for_ = 1 + below(30);
        }
        if (below(2000) == 0) {
            host.key(Key::D);  // the dump of the marks reads the slots near k too
        }
        if (s_.koniec_gry) {
            if (below(8) == 0) host.click();
        } else if (s_.kolizja && below(6) == 0) {
            aim(host);
        }
        const bool can_fire = s_.kula[shot_slot] && s_.kolizja && !s_.ruch && !s_.animacja;
        if (can_fire && paused_for_ == 0 && below(3) == 0) {
            host.click();
        }
    }

private:
    // A whole number in 0..n-1.
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // Half the time at a hanging ball of the loaded colour, as a player would; otherwise anywhere.
    void aim(FakeHost& host) {
        if (below(2) == 0) {
            int candidates = 0;
            int chosen = 0;
            for (int i = 1; i < s_.k; ++i) {
                if (s_.laczenie[i] == laczenie_hanging && s_.x[i] > board_left && s_.kolor[i] == s_.kolor[shot_slot] &&
                    below(++candidates) == 0) {
                    chosen = i;
                }
            }
            if (chosen != 0) {
                host.mouse_at = {static_cast<int>(s_.x[chosen]) + below(9) - 4, static_cast<int>(s_.y[chosen])};
                return;
            }
        }
        host.mouse_at = {below(950) - 300, below(520) - 200};
    }

    State& s_;
    std::mt19937 random_;
    int paused_for_ = 0;
};

}  // namespace bublarium::testing
