// What every round played in the game window leaves behind: its replay in the folder of replays and,
// for a win, its record. The window's frame loop reports each frame here.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "game/frame_input.hpp"
// The game's random sequence, which each recorded round seeds as it starts.
#include "ground/random.hpp"
#include "history/records.hpp"
#include "history/round_recorder.hpp"

namespace bublarium {

struct State;

class RoundHistory {
public:
    // Reads the records file (see load_records) and says when the replay folder is a link. The replays
    // name `pack`, "builtin" or a pack file's absolute path, with the fingerprint of that file's text.
    RoundHistory(std::string records_path, std::string replay_folder, std::string pack = built_in_pack_word,
                 std::uint64_t pack_fingerprint = 0);

    const RecordTable& records() const { return records_; }

    // Before each frame, with its input and the window's title: ends the recording when the frame is to
    // start another round or open the round menu, and starts one when a round starts with this frame,
    // seeding the game's random sequence with `now` (the game seeds from the time) so that the replay can seed it the same.
    void before_frame(const State& s, const FrameInput& input, const std::string& title, std::time_t now);
    // The main menu, opened with Escape during the frame, has closed.
    void menu_closed(const State& before, const State& after);
    void after_frame(const State& s);
    // The game ends: the window has closed, or the main menu ends the process inside a frame.
    void end();

    // Whether the round won in `s` sets a record, for the win message.
    bool new_record(const State& s) const;

private:
    void start(const State& s, const std::string& title, std::time_t now);

    std::string records_path_;
    std::string replay_folder_;
    std::string pack_;
    std::uint64_t pack_fingerprint_;
    RecordTable records_;
    std::optional<RoundRecorder> recorder_;
    int round_ = 0;
    bool won_ = false;
    Record last_;
    bool menu_frame_ = false;  // the running frame opens the round menu and builds a round after it
    bool rebuilt_ = false;     // the round menu closed without a choice: its round is on the board
};

}  // namespace bublarium
