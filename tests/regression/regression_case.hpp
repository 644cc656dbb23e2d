// A regression case: a whole game kept as a replay file, played again through the frame loop, and the
// state at each of the replay's checkpoints written field by field beside it, so that a difference
// names its frame and its field.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "history/replay.hpp"
#include "history/replay_run.hpp"

namespace bublarium::regression {

// Beside `name`.replay, the expected fields are in `name`.fields.
constexpr const char* case_extension = ".replay";
constexpr const char* fields_extension = ".fields";

// The state after a checkpoint's frame, by field name: numbers as the trace writes them, arrays and what
// the game printed so far as their fingerprint.
struct FieldView {
    long long frame = 0;
    std::map<std::string, std::string> fields;
};

struct CasePlay {
    ReplayVerdict verdict;        // against the replay's own checkpoints
    Replay recorded;              // the game played again, recorded anew: what --update keeps
    std::vector<FieldView> views;  // at every checkpoint frame and after the last frame
};

CasePlay play_case(const Replay& replay);

// The views as text: each line names the frame and only the fields that changed since the line before,
// so the file stays small and a difference reads at a glance.
std::string views_text(const std::vector<FieldView>& views);
std::vector<FieldView> parse_views(const std::string& text, const std::string& name);

// The first frame and field where `actual` departs from `expected`, or an empty string when they agree.
std::string first_difference(const std::vector<FieldView>& expected, const std::vector<FieldView>& actual);

}  // namespace bublarium::regression
