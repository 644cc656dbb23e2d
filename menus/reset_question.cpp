/*
 * Turns menu events into the reset question's answer. Arrow keys and mouse moves over a box only
 * change which of Tak and Nie is chosen. Enter, Escape, or a click on a box ends the question.
 */
#include "menus/reset_question.hpp"

#include <cstdlib>

namespace bublarium {
namespace {

// The answer whose box holds the point: true Tak, false Nie.
std::optional<bool> answer_at(FieldPoint point) {
    // A point is in a box when it lies within half the box's height of the row and half its width
    // of the box's centre. For example, (160, 210) is 30 from 130 and 5 from 205, so it is on Tak.
    if (std::abs(point.y - answer_centre_y) > answer_half_height) return std::nullopt;
    if (std::abs(point.x - answer_yes_centre_x) <= answer_half_width) return true;
    if (std::abs(point.x - answer_no_centre_x) <= answer_half_width) return false;
    return std::nullopt;
}

}  // namespace

std::optional<bool> ResetQuestion::handle(const MenuEvent& event) {
    switch (event.type) {
        case MenuEventType::KeyPressed:
            switch (event.key) {
                case MenuKey::Enter: return tak_;
                case MenuKey::Escape: return false;
                case MenuKey::Left:
                case MenuKey::Right:
                case MenuKey::Up:
                // With only two answers, any arrow simply flips the choice.
                case MenuKey::Down: tak_ = !tak_; return std::nullopt;
                default: return std::nullopt;
            }
        case MenuEventType::MouseMoved:
            if (const std::optional<bool> answer = answer_at(event.point)) tak_ = *answer;
            return std::nullopt;
        // A click outside both boxes gives nothing back, so the question stays open.
        case MenuEventType::Clicked: return answer_at(event.point);
        default: return std::nullopt;
    }
}

}  // namespace bublarium
