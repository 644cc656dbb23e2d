// Reads a frame's cues by comparing the state before its play with the state after it.
#pragma once

#include <array>

#include "game/frame_cues.hpp"
#include "ground/state.hpp"

namespace bublarium {

// Taken after the round build of a frame and asked once the frame is over. The rules write no cue
// of their own, so that sound can never change them; what a comparison cannot see is not reported:
// a bounce in the frame in which the shot lands or leaves the field (both zero the velocity), and a
// pause toggled twice in one frame.
class CueWatch {
public:
    explicit CueWatch(const State& before);

    FrameCues cues(const State& after) const;

private:
    // A quiet frame changes no code: one comparison of the columns skips the per-ball cues.
    bool codes_changed(const State& after) const;
    void slot_cues(const State& after, FrameCues& cues) const;

    int k_;
    float ruchx_;
    float ruchy_;
    bool kolizja_;
    bool przenikanie_;
    bool pause_;
    bool wygrana_;
    bool przegrana_;
    int bonus_;
    int poz_belki_;
    int kul_do_opadania_;
    // Only the board and the loaded slot, up to k_: a frame changes no other slot's codes. The rest
    // stays unwritten, as copying all slots would cost more than a quiet frame's rules.
    std::array<int, slot_count> laczenie_;
    std::array<int, slot_count> parowanie_;
    std::array<int, slot_count> specjal_;
};

}  // namespace bublarium
