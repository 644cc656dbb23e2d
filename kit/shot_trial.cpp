#include "kit/shot_trial.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "game/frame.hpp"
#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "ground/random.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::kit {
namespace {

constexpr double aim_reach = 200;  // how far from the cannon the mouse is put, unless the window's side is nearer
// Far more frames than a ceiling drop, a flight, pops and falls take.
constexpr int trial_frame_limit = 2000;
// The stand-in sequence of every trial: the same unseen future for every aim, unrelated to the game's.
constexpr unsigned int stand_in_seed = 12345;

// Frames on a copy of the state print nowhere.
std::ostream& nowhere() {
    static std::ostream stream(nullptr);
    return stream;
}

bool ceiling_still(const State& s) { return s.belka_y >= static_cast<float>(s.poz_belki) && s.kul_do_opadania > 0; }

}  // namespace

MousePosition aim_at_degrees(double degrees) {
    const double radians = degrees * pi / 180;
    const double across = std::abs(std::cos(radians));
    // A player's mouse stays inside the window: one pixel in from its sides.
    const double reach = across > 0 ? std::min(aim_reach, (cannon_x - 1) / across) : aim_reach;
    return {cannon_x + static_cast<int>(std::lround(reach * std::cos(radians))),
            cannon_y - static_cast<int>(std::lround(reach * std::sin(radians)))};
}

std::vector<double> fan_degrees(int count) {
    std::vector<double> degrees;
    for (int n = 0; n < count; ++n) {
        degrees.push_back(lowest_aim_right + static_cast<double>(lowest_aim_left - lowest_aim_right) * n / (count - 1));
    }
    return degrees;
}

std::vector<MousePosition> aim_fan(int count) {
    std::vector<MousePosition> aims;
    for (double degrees : fan_degrees(count)) aims.push_back(aim_at_degrees(degrees));
    return aims;
}

bool ready_to_shoot(const State& s) {
    return s.kula[shot_slot] && !s.ruch && s.kolizja && !s.animacja && !s.opuszczanie && !s.pause && ceiling_still(s);
}

bool board_at_rest(const State& s) {
    if (!s.kolizja || s.animacja || !ceiling_still(s)) return false;
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] == laczenie_falling || s.laczenie[i] == laczenie_sinking ||
            s.parowanie[i] == parowanie_doomed)
            return false;
    }
    return true;
}

State as_seen(const State& s) {
    State seen = s;
    // The ball in the cannon is the shot slot's and the next one k + 1's; the ones after are drawn unseen.
    for (int i = s.k + 2; i < shot_slot; ++i) seen.kolor[i] = 1 + i % s.liczba_kolorow;
    return seen;
}

Trial try_shot(const State& s, MousePosition aim, const RoundPack& rounds) {
    const RandomSequence game_sequence = saved_random();
    seed_random(stand_in_seed);
    Trial trial{as_seen(s)};
    HeadlessHost host(nowhere(), rounds);
    FrameInput press{aim, {{EventType::MouseMoved, Key::Other}, {EventType::MouseButtonPressed, Key::Other}}};
    const FrameInput still{aim, {}};
    frame(trial.after, host, press);
    trial.frames = 1;
    trial.launched = trial.after.ruch;
    while (trial.launched && trial.frames < trial_frame_limit && !trial.after.koniec_gry &&
           (trial.after.ruch || !board_at_rest(trial.after))) {
        frame(trial.after, host, still);
        ++trial.frames;
    }
    restore_random(game_sequence);
    return trial;
}

}  // namespace bublarium::kit
