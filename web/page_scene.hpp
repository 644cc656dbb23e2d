// A frame of play and the two menus, drawn into the page's sketch as the desktop window draws them.
#pragma once

#include "ground/ball_shape.hpp"
#include "history/records.hpp"
#include "menus/settings.hpp"
#include "menus/wheel.hpp"
#include "web/sketch.hpp"

namespace bublarium {

struct State;

// Everything of a round's frame but the balls and the messages, with the aiming help when `show_aim_help`.
// The ceiling's picture stands at `ceiling_shown_y` and follows the ceiling one frame behind, as the
// window's does.
void sketch_scene(Sketch& sketch, const State& s, float& ceiling_shown_y, bool show_aim_help);
void sketch_ball(Sketch& sketch, const BallShape& shape);
// The pause, the round's end and its record, over the balls; the line of what a click does only when
// the game `plays_on` (a replay does not).
void sketch_messages(Sketch& sketch, const State& s, bool new_record, bool plays_on);

// The title menu with its settings label; the reset question over it; the settings screen.
void sketch_main_menu(Sketch& sketch, int menu_wybor, bool legenda);
void sketch_reset_question(Sketch& sketch, bool tak);
void sketch_settings(Sketch& sketch, const Settings& settings, int ustawienia_wybor);
// The pointer of aiming by keys, over everything else.
void sketch_aim_pointer(Sketch& sketch, FieldPoint point);
// A switch of the sound's sign, over the frame in its bottom-left corner.
// The first start's offer on its panel over the title menu, as the window draws it.
void sketch_offer(Sketch& sketch, const std::string& line);
void sketch_sign(Sketch& sketch, const std::string& text);
void sketch_round_menu(Sketch& sketch, const Wheel& wheel, const RecordTable& records);

}  // namespace bublarium
