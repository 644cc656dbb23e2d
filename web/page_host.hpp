// The page as the host of the game's screens: the round's host (its title, its drawing), the menus'
// screen and the sounds, each frame drawn into a sketch that the page's script paints.
#pragma once

#include <string>

#include "game/host.hpp"
#include "history/records.hpp"
#include "menus/menu_screen.hpp"
#include "screens/app_host.hpp"
#include "web/page_sounds.hpp"
#include "web/sketch.hpp"

namespace bublarium {

class RoundHistory;

class PageHost final : public AppHost, public Host, public MenuScreen {
public:
    // `history`, when given, has its new records shown with the win; `records` go on the wheel.
    PageHost(State& s, PageSounds& sounds, const RecordTable& records, const RoundHistory* history);

    // The title the page shows now: the round's or the menu's, in the shown language.
    const std::string& shown_title() const { return shown_; }
    Sketch& sketch() { return sketch_; }
    // Plays a pack's rounds instead of the built-in ones: the title names it.
    void play_pack(const RoundPack& pack);
    // A replay plays no round on: its round's end asks for no click, the viewer's line says how it closes.
    void show_replay() { replay_ = true; }

    // AppHost
    Host& game() override { return *this; }
    const std::string& game_title() const override { return title_; }
    MenuScreen& menus() override { return *this; }
    void show_play() override;
    void play_cues(const FrameCues& cues, bool paused) override { sounds_.play_frame(cues, paused); }
    void show_overlay(const std::string& line) override { overlay_ = line; }

    // The frame shown with the overlay over it, the new one when `drawn`: a paused replay draws no new
    // frame, yet its line changes.
    void overlay_frame(bool drawn);

    // Host
    void close_window() override { open_ = false; }
    bool window_open() const override { return open_; }
    void set_title(const std::string& title) override;
    std::ostream& console() override;
    const RoundPack& rounds() const override;
    bool shows_balls() const override { return true; }
    void draw_scene(const State& state) override;
    void draw_ball(const BallShape& shape) override;
    void present() override;

    // MenuScreen
    void open_main_menu() override;
    void open_round_menu() override;
    void open_settings() override;
    void open_how_to_play() override;
    void draw_main_menu(int menu_wybor, bool legenda) override;
    void draw_round_menu(const Wheel& wheel) override;
    void draw_reset_question(bool tak) override;
    void draw_settings(const Settings& settings, int ustawienia_wybor) override;
    void draw_how_to_play(int page) override;
    // The page keeps full screen and the scale for the desktop: the browser sizes its canvas itself.
    Settings settings() const override { return sounds_.settings(); }
    SettingsChoices settings_choices() const override;
    void change_settings(const Settings& settings) override { sounds_.change_settings(settings); }

private:
    void show_menu(const std::string& title);

    PageSounds& sounds_;
    const RecordTable& records_;
    const RoundHistory* history_;
    const RoundPack* pack_ = nullptr;
    Sketch sketch_;
    Sketch shown_frame_;  // the last frame drawn, without the overlay
    std::string overlay_;
    const State* shown_state_ = nullptr;  // the state of the scene drawn, for its messages
    bool replay_ = false;
    float ceiling_shown_y_;
    std::string title_;
    std::string title_end_;  // after every title shown, of play and of the menus: the pack's name, or nothing
    std::string shown_;
    bool in_menu_ = false;
    bool open_ = true;
};

}  // namespace bublarium
