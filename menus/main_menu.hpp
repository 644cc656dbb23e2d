// The main menu `menu_glowne`: its entries, the legend over them, and what each key and click chooses.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "menus/menu_screen.hpp"
#include "menus/reset_question.hpp"

namespace bublarium {

struct State;
struct RoundsInPlay;

// The entries of the main menu, `menu_wybor`, from the top.
constexpr int entry_play = 1;    // back to a running round, or on to the round menu
constexpr int entry_rounds = 2;  // on to the round menu
constexpr int entry_reset = 3;   // asks first; Tak keeps a copy of the progress, locks every round but the
                                 // first, then on to the round menu
constexpr int entry_legend = 4;  // shows the legend picture
constexpr int entry_quit = 5;    // saves the progress and ends the program
constexpr int entry_count = 5;

// `closed`: back to the running round; `round_menu`: entries 1 to 3 or key F; `process_end`: the
// program ends with status 1 (entry 5 saves the progress first, a second Escape does not); `settings`:
// key S or a click on the settings label; `how_to_play`: key H or the label "Jak grać", over the menu or
// the legend, which stay as they were.
enum class MainMenuEnd { closed, round_menu, process_end, settings, how_to_play };

// What "Tak" did with the progress file: the copy it kept, or why it could keep none (and reset nothing).
// The screens say it in the language shown.
struct ResetCopy {
    std::string path;
    std::string copy;
    std::string why;
};

class MainMenu {
public:
    MainMenu(State& s, const RoundsInPlay& rounds) : s_(s), rounds_(rounds) {}

    // The end of the menu, or nothing when the event leaves it open.
    std::optional<MainMenuEnd> handle(const MenuEvent& event);
    void draw(MenuScreen& screen) const;
    // What the last reset did with the progress file, once.
    std::optional<ResetCopy> take_reset_copy() { return std::exchange(reset_copy_, std::nullopt); }

private:
    std::optional<MainMenuEnd> enter();
    std::optional<MainMenuEnd> escape();
    std::optional<MainMenuEnd> press(MenuKey key);
    std::optional<MainMenuEnd> click(FieldPoint at);
    void point(FieldPoint at);
    std::optional<MainMenuEnd> reset();

    State& s_;
    const RoundsInPlay& rounds_;
    int menu_wybor_ = entry_play;
    bool legenda_ = false;
    std::optional<ResetQuestion> question_;  // open over the menu after entry 3
    std::optional<ResetCopy> reset_copy_;
};

}  // namespace bublarium
