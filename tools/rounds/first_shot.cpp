#include "tools/rounds/first_shot.hpp"

#include <vector>

#include "game/frame.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"
#include "kit/shot_trial.hpp"

namespace bublarium::rounds {
namespace {

constexpr int aim_count = 60;
// Far more frames than the board's first build and the next ball's loading take.
constexpr int frame_limit = 2000;

// Whether some shot of the next ball keeps the round from being lost.
bool next_shot_survives(const State& s, const RoundPack& pack, const std::vector<MousePosition>& aims) {
    for (const MousePosition& aim : aims) {
        const kit::Trial second = kit::try_shot(s, aim, pack);
        if (second.launched && !second.after.przegrana) return true;
    }
    return false;
}

SeedShots try_seed(const RoundPack& pack, int round, unsigned int seed) {
    SeedShots found;
    found.seed = seed;
    State s = kit::seeded_round(round, seed);
    kit::HeadlessHost host(pack);
    // The first frame builds the board; a new game counts as ended until then.
    int frames = 0;
    do {
        frame(s, host, {});
    } while (++frames < frame_limit && !s.koniec_gry && !kit::ready_to_shoot(s));
    if (s.koniec_gry) {
        found.lost_before_shooting = s.przegrana;
        return found;
    }
    const std::vector<MousePosition> aims = kit::aim_fan(aim_count);
    for (const MousePosition& aim : aims) {
        ++found.aims;
        const kit::Trial first = kit::try_shot(s, aim, pack);
        const bool lost = first.after.przegrana || (!first.after.koniec_gry && !next_shot_survives(first.after, pack, aims));
        if (lost) ++found.losing;
    }
    return found;
}

}  // namespace

int FirstShots::aims() const {
    int sum = 0;
    for (const SeedShots& seed : seeds) sum += seed.aims;
    return sum;
}

int FirstShots::losing() const {
    int sum = 0;
    for (const SeedShots& seed : seeds) sum += seed.losing;
    return sum;
}

const SeedShots& FirstShots::worst() const {
    const SeedShots* worst = &seeds.front();
    for (const SeedShots& seed : seeds) {
        if (worst->lost_before_shooting) break;
        if (seed.lost_before_shooting || seed.losing > worst->losing) worst = &seed;
    }
    return *worst;
}

FirstShots try_first_shots(const RoundPack& pack, int round) {
    FirstShots found;
    for (int n = 0; n < seed_count; ++n) found.seeds.push_back(try_seed(pack, round, first_seed + n));
    return found;
}

}  // namespace bublarium::rounds
