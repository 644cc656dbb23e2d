/*
 * Hosts the game's screens on the desktop: it hands the game's host, title and play screen to the
 * window, and sounds to the player, and it runs the frame loop. Each pass sets the aim mode from
 * the settings, takes input through the aim, lets the menus hear it and steps the screens. It then
 * draws the aim pointer, the offer panel, the overlay and the notices over the new or kept frame
 * before showing it.
 */
#include "window/desktop_host.hpp"

#include <SFML/System/Sleep.hpp>

#include "files/file_report.hpp"
#include "screens/application.hpp"
#include "screens/language.hpp"
#include "window/aim_help_drawing.hpp"
#include "window/game_window.hpp"
#include "window/sound_player.hpp"

namespace bublarium {

DesktopHost::DesktopHost(GameWindow& window, SoundPlayer& sounds, const RecordTable& records)
    : window_(window), sounds_(sounds), menus_(window.okno(), window.host(), sounds, records) {}

Host& DesktopHost::game() { return window_.host(); }

const std::string& DesktopHost::game_title() const { return window_.host().title(); }

void DesktopHost::show_play() { window_.host().show_play(); }

void DesktopHost::play_cues(const FrameCues& cues, bool paused) {
    sounds_.hold_music(paused);
    sounds_.play_frame(cues);
}

int DesktopHost::run(AppScreens& screens, const Application* app) {
    for (;;) {
        // This is read before the step, which may enter or leave the menus; stepped is then given
        // the state after it.
        const bool in_menus = app != nullptr && app->in_menus();
        aim_.switch_keyboard_aim(window_.host().settings().celowanie_klawiatura);
        // A replay's viewer has keys of its own and no aim to take.
        const AppInput input = aim_.steer(window_.host().take_input(), app != nullptr && !in_menus);
        if (window_.host().rescaled()) {
            menus_.follow_scale();
        }
        if (in_menus) {
            menus_.hear(input, app->on_wheel());
        }
        const AppStep step = screens.step(input);
        if (in_menus) {
            menus_.stepped(app->in_menus());
        }
        if (step.exit_status) {
            return *step.exit_status;
        }
        // Over the balls and the messages, as the mouse's pointer would be.
        if (step.drawn && app != nullptr && !app->in_menus()) {
            if (const std::optional<FieldPoint> pointer = aim_.pointer()) draw_aim_pointer(window_.okno(), *pointer);
        }
        // Away from the title menu the offer is emptied, so it shows no more once the game has
        // left that menu.
        if (app == nullptr || !app->on_title_menu()) {
            offer_.show("");
        } else if (step.drawn) {
            offer_.draw(window_.okno());
        }
        notices_.add(take_file_problems());
        if (const std::optional<TextKey> sign = window_.host().take_sign()) notices_.show_sign(shown_text(*sign));
        // A frame is shown when the screens drew or an overlay is up; the overlay goes over the
        // fresh frame, or else over the kept one.
        if (step.drawn || overlay_.shown()) {
            if (step.drawn) {
                overlay_.draw_over_new(window_.okno());
            } else {
                overlay_.draw_over_kept(window_.okno());
            }
            notices_.draw(window_.okno());
            window_.host().display();
        } else {
            // Nothing new to show: the frame shown stays, and the frame's time passes all the same.
            sf::sleep(sf::milliseconds(1000 / window_frame_rate));
        }
    }
}

}  // namespace bublarium
