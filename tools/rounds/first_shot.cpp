#include "tools/rounds/first_shot.hpp"

#include <cmath>

#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"

namespace bublarium::rounds {
namespace {

constexpr int aim_count = 60;
constexpr double aim_reach = 200;  // how far from the cannon the mouse is put
constexpr unsigned int seed = 1;
// Far more frames than a ceiling drop, a flight, pops and falls take.
constexpr int frame_limit = 2000;

bool ceiling_still(const State& s) { return s.belka_y >= static_cast<float>(s.poz_belki) && s.kul_do_opadania > 0; }

bool ready_to_shoot(const State& s) { return s.kolizja && !s.animacja && !s.opuszczanie && ceiling_still(s); }

// Nothing moves any more and no drop is due: the round-end tests have judged the board.
bool settled(const State& s) {
    if (!s.kolizja || s.animacja || !ceiling_still(s)) return false;
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] == laczenie_falling || s.laczenie[i] == laczenie_sinking ||
            s.parowanie[i] == parowanie_doomed)
            return false;
    }
    return true;
}

bool popped_any(const State& s) {
    for (int i = 1; i < s.k; ++i) {
        if (s.parowanie[i] >= parowanie_doomed) return true;
    }
    return false;
}

MousePosition aim(int n) {
    const double degrees =
        lowest_aim_right + static_cast<double>(lowest_aim_left - lowest_aim_right) * n / (aim_count - 1);
    const double radians = degrees * pi / 180;
    return {cannon_x + static_cast<int>(std::lround(aim_reach * std::cos(radians))),
            cannon_y - static_cast<int>(std::lround(aim_reach * std::sin(radians)))};
}

// Runs frames aimed at `mouse` until `done` holds, the round ends or the frames run out. The first of them
// carries a press when `press`.
template <typename Done>
void run_until(State& s, kit::HeadlessHost& host, MousePosition mouse, bool press, long long& frames, Done done) {
    frames += kit::play_frames(
                  s, host, frame_limit - frames,
                  [&](const State&, long long f) {
                      FrameInput input{mouse, {}};
                      if (press && f == 0) input.events.push_back({EventType::MouseButtonPressed, Key::Other});
                      return input;
                  },
                  [&](const State& state, const kit::PlayedFrame&) { return !done(state) && !state.koniec_gry; })
                  .frames;
}

}  // namespace

FirstShots try_first_shots(const RoundPack& pack, int round) {
    FirstShots found;
    for (int n = 0; n < aim_count; ++n) {
        State s = kit::seeded_round(round, seed);
        kit::HeadlessHost host(pack);
        const MousePosition mouse = aim(n);
        long long frames = 0;
        run_until(s, host, mouse, false, frames, ready_to_shoot);
        ++found.aims;
        if (s.koniec_gry) {
            found.lost_before_shooting = s.przegrana;
            return found;
        }
        run_until(s, host, mouse, true, frames, [](const State& state) { return state.k > first_loaded_slot; });
        run_until(s, host, mouse, false, frames, settled);
        if (!popped_any(s)) {
            ++found.popping_nothing;
            if (s.przegrana) ++found.lost_popping_nothing;
        }
    }
    return found;
}

}  // namespace bublarium::rounds
