/*
 * Builds the replay viewer's lines from the language's text templates: a line of speed and place
 * while the replay plays, the end text once it is over, and the verdict for the report.
 */
#include "screens/replay_overlay.hpp"

#include "ground/window_title.hpp"

namespace bublarium {
namespace {

constexpr const char* gap = "   ";

}  // namespace

std::string replay_overlay(const ReplayPlace& place, const Language& language) {
    if (place.over) return text(TextKey::replay_end, language);
    // A speed of 4 shows as "x4".
    const std::string state = place.paused ? text(TextKey::replay_paused, language) : "x" + std::to_string(place.speed);
    return state + gap +
           filled(text(TextKey::replay_frame, language), {static_cast<long>(place.frame), static_cast<long>(place.frames)});
}

std::string replay_verdict(const Replay& replay, const ReplayVerdict& verdict, const Language& language) {
    if (verdict.matches) return filled(text(TextKey::replay_matches, language), {replay.round});
    // With no first difference, the last frame, frames - 1, is named.
    const long long frame = verdict.first_difference.value_or(verdict.frames - 1);
    return filled(text(TextKey::replay_differs, language), {static_cast<long>(frame)});
}

}  // namespace bublarium
