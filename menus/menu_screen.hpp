// What the menus need from the screen they show on: their pictures and drawing. The events come
// with each frame; the window layer implements it, tests fake it.
#pragma once

#include "menus/menu_pointer.hpp"
#include "menus/settings.hpp"
#include "menus/wheel.hpp"

namespace bublarium {

// MouseMoved and Clicked (the left button) carry the mouse's place in the field.
enum class MenuEventType { KeyPressed, MouseMoved, Clicked, Other };
enum class MenuKey { F, S, H, Escape, Enter, Up, Down, Left, Right, Other };

struct MenuEvent {
    MenuEventType type = MenuEventType::Other;
    MenuKey key = MenuKey::Other;
    FieldPoint point;
};

class MenuScreen {
public:
    virtual ~MenuScreen() = default;

    // The screen now shows this menu: its pictures, its title.
    virtual void open_main_menu() = 0;
    virtual void open_round_menu() = 0;
    virtual void open_settings() = 0;
    virtual void open_how_to_play() = 0;
    // One frame of the open menu.
    virtual void draw_main_menu(int menu_wybor, bool legenda) = 0;
    virtual void draw_round_menu(const Wheel& wheel) = 0;
    // The reset question over the main menu just drawn, with Tak or Nie chosen.
    virtual void draw_reset_question(bool tak) = 0;
    virtual void draw_settings(const Settings& settings, int ustawienia_wybor) = 0;
    // Page 1 to how_to_play_pages.
    virtual void draw_how_to_play(int page) = 0;

    // The settings as they are in this run, what the settings menu may offer, and a change made there,
    // which the screen applies and keeps.
    virtual Settings settings() const = 0;
    virtual SettingsChoices settings_choices() const = 0;
    virtual void change_settings(const Settings& settings) = 0;
};

}  // namespace bublarium
