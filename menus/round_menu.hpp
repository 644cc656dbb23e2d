// One opening of the round menu `menu`, up to the point where its window has closed.
#pragma once

namespace bublarium {

struct State;
struct RoundsInPlay;
class MenuScreen;

// `main_menu`: Escape closed the window and asks for the main menu; the frame it ended
// is finished by round_menu_tail once that main menu is over.
enum class RoundMenuEnd { left, main_menu };

RoundMenuEnd run_round_menu(State& s, MenuScreen& screen, const RoundsInPlay& rounds);
// The rest of a frame on the closed window: the wheel animation and the selection, unseen.
void round_menu_tail(State& s);

}  // namespace bublarium
