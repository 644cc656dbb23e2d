// Plays a replay's frames again on any host: the recorded start, seed, inputs and main-menu changes; and
// checks the state against the fingerprints taken while it was recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/frame_input.hpp"
#include "game/input_script.hpp"
#include "history/replay.hpp"

namespace bublarium {

struct State;
class Host;

struct ReplayVerdict {
    bool matches = false;
    long long frames = 0;                       // frames run
    std::uint64_t fingerprint = 0;              // after the last frame run
    std::optional<long long> first_difference;  // the first checkpoint frame whose state differs
    std::optional<long long> last_agreement;    // the checkpoint before it, where the state still agreed
};

class ReplayRun {
public:
    // Sets `s` to the state the round started from and seeds the game's random sequence as the round was seeded.
    ReplayRun(const Replay& replay, State& s);

    // Every recorded frame has run, or the game stops here: its window closed or the round menu is due.
    bool over(const Host& host) const;
    long long next_frame() const { return frame_; }
    FrameInput take_input() { return feed_.take_input(frame_); }
    // What the main menu opened in this frame changed when it was played.
    void main_menu(State& s);
    void end_frame();

    ReplayVerdict verdict() const;

private:
    const Replay& replay_;
    State& s_;
    ScriptFeed feed_;
    std::size_t menu_ = 0;
    std::size_t checkpoint_ = 0;
    long long frame_ = 0;
    ReplayVerdict verdict_;
};

// One line: whether the replay agrees with its recording and, when not, where it starts to differ.
std::string verdict_text(const Replay& replay, const ReplayVerdict& verdict);

}  // namespace bublarium
