// What the game's screens need from the window or the page they run in.
#pragma once

#include <optional>
#include <string>

#include "game/frame_cues.hpp"
#include "game/host.hpp"
#include "menus/menu_screen.hpp"
#include "screens/app_input.hpp"

namespace bublarium {

class AppHost {
public:
    virtual ~AppHost() = default;

    // The round's host: its title, its drawing, its window.
    virtual Host& game() = 0;
    // The rules' own title of the round, as the replays keep it.
    virtual const std::string& game_title() const = 0;
    // The menus' pictures; opening one shows its title and the pointer.
    virtual MenuScreen& menus() = 0;
    // Back to the round from a menu: the round's title, no pointer.
    virtual void show_play() = 0;
    // A frame of play has happened: its sounds; the music of play holds while the round is paused.
    virtual void play_cues(const FrameCues& cues, bool paused) = 0;
    // A line over the field from now on, over every frame shown; empty for none. A host that shows no
    // such line (the tests' own) leaves it out.
    virtual void show_overlay(const std::string&) {}
};

// One step of the screens: the process's exit status once the game is over, and whether this step drew a
// frame to show (a paused replay shows its last one on).
struct AppStep {
    std::optional<int> exit_status;
    bool drawn = true;
};

// Screens stepped one frame at a time by the one loop of a window or a page.
class AppScreens {
public:
    virtual ~AppScreens() = default;
    virtual AppStep step(const AppInput& input) = 0;
};

}  // namespace bublarium
