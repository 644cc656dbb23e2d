// How a round stands: won, lost, or not finished. Decided here alone; the replay files keep it as the
// Polish word and the lab's report as an English one, both from the one table below.
#pragma once

#include <optional>
#include <string>

namespace bublarium {

struct State;

enum class RoundResult { won, lost, unfinished };

RoundResult round_result(const State& s);

// The word in a replay file and its name: "wygrana", "przegrana", "przerwana".
const char* round_result_word(RoundResult result);
std::optional<RoundResult> round_result_from_word(const std::string& word);
// The word in the lab's tables: "won", "lost", "unfinished".
const char* round_result_report_word(RoundResult result);

}  // namespace bublarium
