// The game window's titles: the round being played with the balls still hanging, and the round won.
// Each is a catalogue message with %d for its numbers, so that the window can show it in any language
// from the same parts as the rules' Polish title.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ground/texts.hpp"

namespace bublarium {

// The titles the rules give the window.
inline constexpr TextKey window_titles[] = {TextKey::round_title, TextKey::won_round_title};

// The pattern with each %d replaced by the next of `numbers`; a %d beyond them stays as it is.
std::string filled(const std::string& pattern, const std::vector<long>& numbers);
// The numbers that fill `pattern` to give the end of `text`, and the part of `text` before them; nothing
// when no end of `text` is the pattern filled.
struct TitleParts {
    std::string before;
    std::vector<long> numbers;
};
std::optional<TitleParts> parts_of(const std::string& pattern, const std::string& text);

// "Bublarium 2020      Runda: 3               ->42"
inline std::string round_title(int runda, unsigned int points) {
    return filled(text(TextKey::round_title), {runda, static_cast<long>(points)});
}

// The won round's arrow stands two spaces further right than in the title it replaces.
inline std::string won_round_title(int runda) { return filled(text(TextKey::won_round_title), {runda}); }

}  // namespace bublarium
