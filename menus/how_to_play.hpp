// The how-to-play pages: opened from the title menu or its legend, turned with Left and Right, left with
// Escape for the menu or legend they were opened from.
#pragma once

#include "menus/menu_screen.hpp"

namespace bublarium {

// Aim and fire with match three; falling balls with the ceiling and Boom; the red line with the next
// ball; the bounce marks with the bonus shots; the special balls that wait for a landing with those that
// reward; aiming by keys with round 1's low board.
constexpr int how_to_play_pages = 6;

class HowToPlay {
public:
    // True when the event leaves the pages. Right, Enter and a click turn on, Left turns back; Enter or a
    // click on the last page leaves, as Escape does everywhere.
    bool handle(const MenuEvent& event);
    int page() const { return page_; }
    void draw(MenuScreen& screen) const { screen.draw_how_to_play(page_); }

private:
    bool press(MenuKey key);
    bool turn_on();

    int page_ = 1;
};

}  // namespace bublarium
