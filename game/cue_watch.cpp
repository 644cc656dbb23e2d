#include "game/cue_watch.hpp"

#include <algorithm>
#include <optional>

#include "ground/codes.hpp"

namespace bublarium {
namespace {

// The cue of a blocked kind that a landing beside it changed; none for the other kinds.
std::optional<Cue> kind_change_cue(int specjal) {
    switch (specjal) {
        case specjal_ice: return Cue::ice_thawed;
        case specjal_egg_one_hit:
        case specjal_egg_two_hits: return Cue::egg_cracked;
        case specjal_sleeping: return Cue::sleeper_woken;
        case specjal_universal: return Cue::universal_coloured;
        default: return std::nullopt;
    }
}

}  // namespace

CueWatch::CueWatch(const State& before)
    : k_(std::min(before.k, shot_slot - 1)),
      ruchx_(before.ruchx),
      ruchy_(before.ruchy),
      kolizja_(before.kolizja),
      przenikanie_(before.przenikanie),
      pause_(before.pause),
      wygrana_(before.wygrana),
      przegrana_(before.przegrana),
      bonus_(before.bonus),
      poz_belki_(before.poz_belki),
      kul_do_opadania_(before.kul_do_opadania) {
    std::copy_n(before.laczenie.begin(), k_ + 1, laczenie_.begin());
    std::copy_n(before.parowanie.begin(), k_ + 1, parowanie_.begin());
    std::copy_n(before.specjal.begin(), k_ + 1, specjal_.begin());
}

bool CueWatch::codes_changed(const State& after) const {
    const int n = k_ + 1;
    return !std::equal(laczenie_.begin(), laczenie_.begin() + n, after.laczenie.begin()) ||
           !std::equal(parowanie_.begin(), parowanie_.begin() + n, after.parowanie.begin()) ||
           !std::equal(specjal_.begin(), specjal_.begin() + n, after.specjal.begin());
}

void CueWatch::slot_cues(const State& after, FrameCues& cues) const {
    // Any ball coming loose while a pass-through shot flies is its doing: the other ways to loosen
    // balls belong to landings, which such a shot never makes.
    const bool pass_through_flying = przenikanie_ && !kolizja_;
    for (int i = 1; i <= k_; ++i) {
        if (after.parowanie[i] == parowanie_popping && parowanie_[i] != parowanie_popping) {
            cues[Cue::pop] += 1;
        }
        if (after.laczenie[i] == laczenie_falling && laczenie_[i] != laczenie_falling) {
            cues[Cue::fall] += 1;
            cues[Cue::knock_off] += pass_through_flying;
        }
        if (after.specjal[i] != specjal_[i]) {
            if (const std::optional<Cue> cue = kind_change_cue(specjal_[i])) {
                cues[*cue] += 1;
            }
        }
    }
}

FrameCues CueWatch::cues(const State& after) const {
    FrameCues cues;
    cues[Cue::shot] = kolizja_ && !after.kolizja;
    // A bounce reverses one component of the velocity and keeps its size.
    cues[Cue::wall_bounce] = ruchx_ != 0 && after.ruchx == -ruchx_;
    cues[Cue::ceiling_bounce] = ruchy_ != 0 && after.ruchy == -ruchy_;
    // Both ends of a shot move the loaded slot on; a lost shot retires the slot it leaves.
    cues[Cue::landing] = after.k == k_ + 1 && after.laczenie[k_] != laczenie_retired;
    if (codes_changed(after)) {
        slot_cues(after, cues);
    }
    cues[Cue::bonus_gained] = std::max(after.bonus - bonus_, 0);
    cues[Cue::ceiling_drop] = after.poz_belki > poz_belki_;
    cues[Cue::countdown_at_one] = after.kul_do_opadania == 1 && kul_do_opadania_ != 1;
    cues[Cue::win] = after.wygrana && !wygrana_;
    cues[Cue::loss] = after.przegrana && !przegrana_;
    cues[Cue::pause_on] = after.pause && !pause_;
    cues[Cue::pause_off] = !after.pause && pause_;
    return cues;
}

}  // namespace bublarium
