// What the two menus need from the screen they run on: their windows, key and mouse events,
// drawing and the end of the process. The window layer implements it; tests fake it.
#pragma once

#include "menus/menu_pointer.hpp"
#include "menus/wheel.hpp"

namespace bublarium {

// MouseMoved and Clicked (the left button) carry the mouse's place in the field.
enum class MenuEventType { Closed, KeyPressed, MouseMoved, Clicked, Other };
enum class MenuKey { F, Escape, Enter, Up, Down, Left, Right, Other };

struct MenuEvent {
    MenuEventType type = MenuEventType::Other;
    MenuKey key = MenuKey::Other;
    FieldPoint point;
};

class MenuScreen {
public:
    virtual ~MenuScreen() = default;

    // Loads the pictures of one menu and opens its window; the previous window is closed already.
    virtual void open_main_menu() = 0;
    virtual void open_round_menu() = 0;
    // Next pending event; false when none is pending or the window is closed.
    virtual bool poll_event(MenuEvent& event) = 0;
    virtual void close_window() = 0;
    virtual bool window_open() const = 0;
    // One frame: clear, draw, display.
    virtual void draw_main_menu(int menu_wybor, bool legenda) = 0;
    virtual void draw_round_menu(const Wheel& wheel) = 0;
    // Ends the process with this status. A fake may return; the menus then return at once.
    virtual void end_process(int status) = 0;
};

}  // namespace bublarium
