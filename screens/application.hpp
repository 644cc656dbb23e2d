// The game as the player meets it: the title menu, the round wheel and the rounds in play, one frame a step.
#pragma once

#include <optional>

#include "game/frame.hpp"
#include "ground/state.hpp"
#include "menus/menu_switching.hpp"
#include "menus/progress_file.hpp"
#include "screens/app_host.hpp"
#include "screens/app_input.hpp"

namespace bublarium {

class RoundHistory;

class Application final : public AppScreens {
public:
    // Starts at the title menu; every round played is told to `history`.
    Application(State& s, AppHost& host, const RoundsInPlay& rounds, RoundHistory& history);

    // One frame of the screen shown. The close button ends the game from every screen, saving the progress.
    AppStep step(const AppInput& input) override;
    bool in_menus() const { return menus_.has_value(); }
    bool on_wheel() const { return menus_ && menus_->on_wheel(); }
    bool on_title_menu() const { return menus_ && menus_->on_title_menu(); }

private:
    AppStep menus_frame(const AppInput& input);
    AppStep go_on();
    AppStep game_over(int status);
    void save_new_unlocks();

    State& s_;
    AppHost& host_;
    const RoundsInPlay& rounds_;
    RoundHistory& history_;
    std::optional<Menus> menus_;
    // A frame of play stopped where a menu opened; it goes on once the menu has closed.
    std::optional<FrameRun> frame_;
    // The state as the main menu opened during play, for the replay's record of what it changed.
    std::optional<State> before_menu_;
    // The menus open at a round's end: whatever they end with, a new round is built.
    bool round_ended_ = false;
    // The unlocks as the last frame of play found them: one that a win adds is saved at once, so that no
    // way of quitting loses it.
    RoundFlags unlocked_;
};

}  // namespace bublarium
