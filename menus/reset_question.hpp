// The question "Zresetuj postępy" asks before it locks the rounds: Tak or Nie, with Nie chosen as it opens,
// so that an Enter too many changes nothing. Left, Right, Up and Down move between the two answers, Enter
// gives the chosen one, Escape answers Nie; a click answers with the box it hits, elsewhere it does nothing.
#pragma once

#include <optional>

#include "menus/menu_pointer.hpp"
#include "menus/menu_screen.hpp"

namespace bublarium {

// The two answers' boxes, side by side under the question, in the field's coordinates.
constexpr int answer_yes_centre_x = 130;
constexpr int answer_no_centre_x = 220;
constexpr int answer_centre_y = 205;
constexpr int answer_half_width = 35;
constexpr int answer_half_height = 13;
// The panel the question is drawn on.
constexpr int question_left = 40;
constexpr int question_top = 130;
constexpr int question_width = 270;
constexpr int question_height = 100;
// The middles of the question's line and of the note under it.
constexpr int question_line_y = question_top + 18;
constexpr int question_note_y = question_top + 40;

class ResetQuestion {
public:
    // The answer once given: true for Tak.
    std::optional<bool> handle(const MenuEvent& event);
    bool tak() const { return tak_; }

private:
    bool tak_ = false;
};

}  // namespace bublarium
