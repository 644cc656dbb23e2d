// Where things lie in the game window, in pixels with y growing downwards: the cannon, the walls,
// the lines of the field, and the places where balls out of play are parked.
#pragma once

namespace bublarium {

constexpr int window_size = 350;  // the window is square; a ball below it has left the window

// The cannon sits at half the window width, this far above the bottom; the shot rests there.
constexpr int cannon_above_bottom = 20;
constexpr int cannon_x = 175;
constexpr int cannon_y = 330;  // also the bottom of the field: a shot that comes back below it is lost
// The aim, in degrees counter-clockwise from pointing right, never comes lower than these.
constexpr int lowest_aim_right = 25;
constexpr int lowest_aim_left = 155;

// The side walls: bars 5 pixels wide whose inner edges bound the field. The ceiling starts at the
// left one, and the aim guide's wall markers sit on them.
constexpr int wall_bar_width = 5;
constexpr int left_wall_x = 30;
constexpr int right_wall_x = 320;
// A flying centre at or beyond these turns back: a ball there overlaps the bar by 2 pixels.
constexpr int left_bounce_x = 40;
constexpr int right_bounce_x = 310;

// A slot is on the board when its x is greater: parked slots lie at parked_x, the next ball at next_ball_x.
constexpr int board_left = 35;
// The builder counts the balls above this height: every cell of the grid lies above it.
constexpr int counted_board_bottom = 300;
// A hanging ball below this height loses the round.
constexpr int loss_line_y = 272;
// The aim guide's path ends at a point below this height.
constexpr int guide_bottom_y = 331;

// A ball landing beside a ball of its height takes the same row only strictly between these;
// beside the outermost balls there is no room.
constexpr int same_row_left = 43;
constexpr int same_row_right = 306;
// A reference ball at or beyond these is an outermost ball of a shifted row: the row below lies inwards.
constexpr int outermost_left_x = 44;
constexpr int outermost_right_x = 307;

// The road of a falling ball: it drops to the roll line, rolls right along the bottom at roll_y
// until roll_end_x, and drops out of the window right of drop_out_x.
constexpr int roll_line_y = 290;
constexpr int roll_y = 293;
constexpr int roll_end_x = 335;
constexpr int drop_out_x = 330;

// Out of play. Every slot out of play lies at parked_x, left of the window; the heights tell how it left.
constexpr int parked_x = -20;
constexpr int parked_y = 355;     // not placed since the round began
constexpr int off_field_y = 350;  // the slot of a lost shot; the guide's landing point once the full guide is drawn
constexpr int popped_y = 280;     // popped
// The next ball waits left of the left wall, at the height of the cannon.
constexpr int next_ball_x = 13;
// Bounce markers that the latest trace did not set lie outside the window.
constexpr int hidden_marker = -50;

// The scene: the ceiling picture is this tall and ends at the ceiling line; a bar crosses the
// field at this height, among the HUD texts.
constexpr int ceiling_picture_height = 350;
constexpr int field_bar_y = 280;

}  // namespace bublarium
