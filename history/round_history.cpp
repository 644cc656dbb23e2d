/*
 * Keeps one RoundRecorder open across the frames of a round and turns its result into a saved
 * replay and, for a won round the record table keeps, a saved record. For each frame the window
 * calls before_frame, then menu_closed if the menu closed, then after_frame; end closes whatever
 * is open. menu_frame_ and rebuilt_ carry across two frames the news that a round menu closed
 * without a choice, so that the next frame opens a recording even though pierwszy is not set.
 */
#include "history/round_history.hpp"

#include <utility>

#include "game/frame.hpp"
#include "ground/state.hpp"
#include "history/local_date.hpp"
#include "history/program_version.hpp"
#include "history/records_file.hpp"
#include "history/replay_folder.hpp"

namespace bublarium {
namespace {

// The round the board is built from; none when the wheel was closed while it turned.
int selected_round(const State& s) {
    // The first lvl flag set from 1 up names the round; 0 is never a round, so it means none.
    for (int n = 1; n <= round_count; ++n) {
        if (s.lvl[n]) return n;
    }
    return 0;
}

}  // namespace

RoundHistory::RoundHistory(std::string records_path, std::string replay_folder, std::string pack,
                           std::uint64_t pack_fingerprint)
    : records_path_(std::move(records_path)),
      replay_folder_(std::move(replay_folder)),
      pack_(std::move(pack)),
      pack_fingerprint_(pack_fingerprint),
      records_(load_records(records_path_)) {
    tell_if_linked(replay_folder_);
}

void RoundHistory::before_frame(const State& s, const FrameInput& input, const std::string& title, std::time_t now) {
    const bool menu_due = round_menu_due(s);
    // Ending comes before starting, so a frame that begins a new round closes the old recording
    // and opens the next in the same call.
    if (recorder_ && (s.pierwszy || menu_due)) {
        end();
    }
    if (!recorder_ && (s.pierwszy || rebuilt_)) {
        start(s, title, now);
    }
    // rebuilt_ serves one frame only; menu_due waits for after_frame, which sees whether the frame
    // started a round.
    rebuilt_ = false;
    menu_frame_ = menu_due;
    if (recorder_) {
        // Added after start, so a starting frame's input belongs to the new recording.
        recorder_->add_input(input);
    }
}

void RoundHistory::start(const State& s, const std::string& title, std::time_t now) {
    const int round = selected_round(s);
    // With no round chosen nothing records, and later frames add nothing until a round starts.
    if (round == 0) {
        return;
    }
    Replay header;
    header.program = program_version;
    header.round = round;
    header.pack = pack_;
    header.pack_fingerprint = pack_fingerprint_;
    header.seed = static_cast<unsigned int>(now);
    header.date = local_date(now);
    header.title = title;
    // The seed stored in the header is the one used here, so playback can reseed the same.
    seed_random(header.seed);
    recorder_.emplace(std::move(header), s);
    round_ = round;
    won_ = false;
}

void RoundHistory::menu_closed(const State& before, const State& after) {
    if (recorder_) {
        recorder_->add_menu(before, after);
    }
}

void RoundHistory::after_frame(const State& s) {
    if (recorder_) {
        recorder_->end_frame(s);
        // These follow the last finished frame, which is where the replay ends.
        won_ = s.wygrana;
        last_ = round_record(s);
    }
    rebuilt_ = menu_frame_ && !s.pierwszy;
}

void RoundHistory::end() {
    if (!recorder_) {
        return;
    }
    const Replay replay = recorder_->replay();
    recorder_.reset();
    // A recording with no finished frame leaves neither replay nor record.
    if (replay.frames == 0) {
        return;
    }
    // Only a win is offered to the table; the file is written only when kept.
    const bool record = won_ && records_.keep(round_, last_);
    if (record) {
        save_records(records_path_, records_);
    }
    save_replay(replay_folder_, replay, record);
}

bool RoundHistory::new_record(const State& s) const {
    return recorder_ && s.wygrana && records_.beaten_by(round_, round_record(s));
}

}  // namespace bublarium
