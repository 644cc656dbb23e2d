/*
 * Replays a recorded round frame by frame on the caller's State. The constructor rebuilds the
 * starting state and seed. A loop then asks over(), takes each frame's input, applies that frame's
 * main-menu outcome and calls end_frame(), which compares the state with the recorded checkpoints.
 * verdict() and verdict_text() sum up the run once it stops.
 */
#include "history/replay_run.hpp"

#include "game/frame.hpp"
#include "game/host.hpp"
#include "game/start_round.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "ground/state_fingerprint.hpp"
#include "history/program_version.hpp"
#include "history/state_changes.hpp"

namespace bublarium {

// s_ refers to the caller's state, which the constructor overwrites at once; replay_ is held by
// reference, so the Replay must outlive this run.
ReplayRun::ReplayRun(const Replay& replay, State& s) : replay_(replay), s_(s), feed_(replay.inputs) {
    s = started_round(replay.round);
    for (const std::string& line : replay.start) {
        set_field(s, line);
    }
    seed_random(replay.seed);
}

bool ReplayRun::over(const Host& host) const {
    return frame_ >= replay_.frames || !host.window_open() || round_menu_due(s_);
}

void ReplayRun::main_menu(State& s) {
    // At most one recorded menu is applied per call, in file order, so two menus in one frame take
    // two calls.
    if (menu_ < replay_.menus.size() && replay_.menus[menu_].frame == frame_) {
        for (const std::string& line : replay_.menus[menu_].changes) {
            set_field(s, line);
        }
        ++menu_;
    }
}

void ReplayRun::end_frame() {
    verdict_.fingerprint = state_fingerprint(s_);
    verdict_.frames = frame_ + 1;
    // Checkpoints are matched in order, at most one per frame. With checkpoints at frames 59 and
    // 119, a mismatch at 119 gives first_difference 119 and last_agreement 59. Agreements after
    // the first mismatch no longer move last_agreement.
    if (checkpoint_ < replay_.checkpoints.size() && replay_.checkpoints[checkpoint_].frame == frame_) {
        if (replay_.checkpoints[checkpoint_].fingerprint != verdict_.fingerprint) {
            if (!verdict_.first_difference) verdict_.first_difference = frame_;
        } else if (!verdict_.first_difference) {
            verdict_.last_agreement = frame_;
        }
        ++checkpoint_;
    }
    ++frame_;
}

ReplayVerdict ReplayRun::verdict() const {
    ReplayVerdict verdict = verdict_;
    // A run stopped early by a closed window or the round menu fails on the frame count even when
    // every checkpoint agreed.
    verdict.matches =
        !verdict.first_difference && verdict.frames == replay_.frames && verdict.fingerprint == replay_.fingerprint;
    return verdict;
}

std::string verdict_text(const Replay& replay, const ReplayVerdict& verdict) {
    if (verdict.matches) {
        return "replay matches its recording: round " + std::to_string(replay.round) + ", " +
               std::to_string(replay.frames) + " frames, " + round_result_word(replay.result);
    }
    std::string text = "replay differs from its recording: ";
    if (verdict.first_difference) {
        text += "first in the state after frame " + std::to_string(*verdict.first_difference);
        text += verdict.last_agreement ? " (after frame " + std::to_string(*verdict.last_agreement) + " it agreed)"
                                       : " (the first frame already differs)";
    } else if (verdict.frames != replay.frames) {
        text += "the game stopped after " + std::to_string(verdict.frames) + " frames, the recording after " +
                std::to_string(replay.frames);
    } else {
        text += "in the final state after frame " + std::to_string(verdict.frames - 1);
    }
    if (replay.program != program_version) {
        text += "; recorded by version " + replay.program + ", this is " + program_version;
    }
    return text;
}

}  // namespace bublarium
