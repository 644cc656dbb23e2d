/*
 * Reads a round's outcome from the State's flags and maps it to and from its words, using one
 * table that holds each result's replay word and report word.
 */
#include "game/round_result.hpp"

#include "ground/state.hpp"

namespace bublarium {
namespace {

struct ResultWords {
    RoundResult result;
    const char* word;
    const char* report_word;
};

constexpr ResultWords result_words[] = {
    {RoundResult::won, "wygrana", "won"},
    {RoundResult::lost, "przegrana", "lost"},
    {RoundResult::unfinished, "przerwana", "unfinished"},
};

const ResultWords& words_of(RoundResult result) {
    for (const ResultWords& words : result_words) {
        if (words.result == result) return words;
    }
    // A result missing from the table falls back to the unfinished entry.
    return result_words[2];
}

}  // namespace

RoundResult round_result(const State& s) {
    // The win is tested before the loss, so a State with both flags set counts as won.
    if (s.wygrana) return RoundResult::won;
    if (s.przegrana) return RoundResult::lost;
    return RoundResult::unfinished;
}

const char* round_result_word(RoundResult result) { return words_of(result).word; }

const char* round_result_report_word(RoundResult result) { return words_of(result).report_word; }

// Only the replay words are matched, exactly; a report word such as "won" gives nothing.
std::optional<RoundResult> round_result_from_word(const std::string& word) {
    for (const ResultWords& words : result_words) {
        if (word == words.word) return words.result;
    }
    return std::nullopt;
}

}  // namespace bublarium
