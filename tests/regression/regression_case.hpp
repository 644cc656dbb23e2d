// A regression case: a round, a seed and an input script, played through the frame loop as the simulator
// plays them, with the whole state written down every 100 frames and at the end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/input_script.hpp"

namespace bublarium::regression {

constexpr long long checkpoint_every = 100;

struct Case {
    int round = 1;
    unsigned int seed = 1;
    long long frames = 0;
    std::vector<ScriptInput> script;
};

// One checkpoint: the frame and every field of the state (arrays as a hash of their bytes), plus what the
// game printed so far, by name.
struct Checkpoint {
    long long frame = 0;
    std::map<std::string, std::string> fields;
};

// Reads `folder`/case.txt (round, seed, frames) and `folder`/script.txt; throws std::runtime_error naming the place.
Case read_case(const std::string& folder);

std::vector<Checkpoint> play_case(const Case& c);

// The checkpoints as text: each line names the frame and only the fields that changed since the line before,
// so the file stays small and a difference reads at a glance.
std::string checkpoints_text(const std::vector<Checkpoint>& checkpoints);
std::vector<Checkpoint> parse_checkpoints(const std::string& text, const std::string& name);

// The first frame and field where `actual` departs from `expected`, or an empty string when they agree.
std::string first_difference(const std::vector<Checkpoint>& expected, const std::vector<Checkpoint>& actual);

}  // namespace bublarium::regression
