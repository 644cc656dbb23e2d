// Every effect of the game, unscaled: the sound maker sets how loud each one ends up.
#pragma once

#include "synth.hpp"

namespace bublarium::sounds {

// Shots and what they do to the board.
Mix shot();
Mix wall_bounce();
Mix ceiling_bounce();
Mix landing();
Mix pop(int balls);
Mix falling_out();
Mix pass_through_knock_off();

// Special balls.
Mix ice_thawed();
Mix egg_cracked();
Mix sleeper_woken();
Mix universal_coloured();
Mix bonus_shots();

// The round's course.
Mix ceiling_dropping();
Mix countdown_at_one();
Mix win();
Mix loss();
Mix pause_on();
Mix pause_off();

// The menus.
Mix menu_move();
Mix menu_confirm();
Mix menu_locked();

}  // namespace bublarium::sounds
