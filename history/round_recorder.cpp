#include "history/round_recorder.hpp"

#include <utility>

#include "game/start_round.hpp"
#include "ground/state.hpp"
#include "ground/state_fingerprint.hpp"
#include "history/state_changes.hpp"

namespace bublarium {

RoundRecorder::RoundRecorder(Replay header, const State& start) : replay_(std::move(header)) {
    // A round chosen on the wheel is built in its first frame, ball slots and all; a round built as the
    // round menu closed without a choice is already on the board and travels whole.
    const FieldSet fields = start.pierwszy ? FieldSet::without_slots : FieldSet::all;
    replay_.start = changed_fields(started_round(replay_.round), start, fields);
    replay_.frames = 0;
}

void RoundRecorder::add_input(const FrameInput& input) {
    const long long frame = replay_.frames;
    bool moved = false;
    for (const Event& event : input.events) {
        // Other events change nothing; a run of mouse moves acts as one.
        if (event.type == EventType::Other) continue;
        if (event.type == EventType::MouseMoved && !frame_inputs_.empty() && frame_inputs_.back().event &&
            frame_inputs_.back().event->type == EventType::MouseMoved) {
            continue;
        }
        ScriptInput line;
        line.frame = frame;
        line.event = event;
        if (event.type == EventType::MouseMoved) {
            line.mouse = input.mouse;
            moved = true;
        }
        frame_inputs_.push_back(line);
    }
    // The pointer can move without a move event of this frame: outside the window, or moved between
    // the position's reading and the events'.
    if (!moved && (input.mouse.x != mouse_.x || input.mouse.y != mouse_.y)) {
        ScriptInput line;
        line.frame = frame;
        line.mouse = input.mouse;
        frame_inputs_.insert(frame_inputs_.begin(), line);
    }
    mouse_ = input.mouse;
}

void RoundRecorder::add_menu(const State& before, const State& after) {
    frame_menus_.push_back({replay_.frames, changed_fields(before, after, FieldSet::all)});
}

void RoundRecorder::end_frame(const State& s) {
    replay_.inputs.insert(replay_.inputs.end(), frame_inputs_.begin(), frame_inputs_.end());
    replay_.menus.insert(replay_.menus.end(), frame_menus_.begin(), frame_menus_.end());
    frame_inputs_.clear();
    frame_menus_.clear();
    fingerprint_ = state_fingerprint(s);
    if (replay_.frames % checkpoint_every == 0) {
        replay_.checkpoints.push_back({replay_.frames, fingerprint_});
    }
    result_ = round_result(s);
    ++replay_.frames;
}

Replay RoundRecorder::replay() const {
    Replay replay = replay_;
    replay.result = result_;
    replay.fingerprint = fingerprint_;
    return replay;
}

}  // namespace bublarium
