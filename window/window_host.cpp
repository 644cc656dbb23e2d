#include "window/window_host.hpp"

#include <iostream>
#include <utility>

#include "history/round_history.hpp"
#include "screens/language.hpp"
#include "window/events.hpp"
#include "window/game_screen.hpp"
#include "window/sound_player.hpp"

namespace bublarium {

WindowHost::WindowHost(sf::RenderWindow& okno, GameScreen& screen, SoundPlayer& sounds, std::string title,
                       const WindowLook& look, const RoundHistory* history)
    : okno_(okno), screen_(screen), sounds_(sounds), title_(std::move(title)), look_(look), history_(history) {
    shown_ = okno_.isOpen() ? sf::String::fromUtf8(title_.begin(), title_.end()) : sf::String();
}

AppInput WindowHost::take_input() {
    AppInput input;
    const sf::Vector2i position = mouse_on_field(okno_);
    input.mouse = {position.x, position.y};
    rescaled_ = false;
    sf::Event zdarzenie;
    while (okno_.pollEvent(zdarzenie)) {
        if (zdarzenie.type == sf::Event::KeyPressed && settings_ != nullptr) {
            Settings now = settings_->shown();
            if (zdarzenie.key.code == sf::Keyboard::M) now.efekty = !now.efekty;
            if (zdarzenie.key.code == sf::Keyboard::N) now.muzyka = !now.muzyka;
            if (zdarzenie.key.code == sf::Keyboard::F11) now.pelny_ekran = !now.pelny_ekran;
            change_settings(now);
        }
        if (follow_window_event(okno_, zdarzenie)) {
            screen_.follow_scale();
            rescaled_ = true;
        }
        input.events.push_back(app_event(okno_, zdarzenie));
        if (zdarzenie.type == sf::Event::LostFocus) {
            // Keys let go in another window are never heard here: the keys that turn the cannon while held
            // count as let go, so that it never turns on by itself.
            for (const AppKey key : {AppKey::Left, AppKey::Right, AppKey::Shift}) {
                input.events.push_back({AppEventType::KeyReleased, key, MouseButton::left, {}});
            }
        }
    }
    return input;
}

void WindowHost::change_settings(const Settings& now) {
    const Settings before = settings_->shown();
    if (now == before) return;
    settings_->change(now);
    sounds_.follow(now);
    if (const std::optional<TextKey> sign = switch_sign(before, now)) sign_ = sign;
    if ((now.pelny_ekran != before.pelny_ekran || now.skala != before.skala) &&
        reshape_field_window(okno_, now.pelny_ekran, now.skala, shown_, look_)) {
        screen_.follow_scale();
        rescaled_ = true;
    }
}

std::optional<TextKey> WindowHost::take_sign() { return std::exchange(sign_, std::nullopt); }

void WindowHost::close_window() { okno_.close(); }

bool WindowHost::window_open() const { return okno_.isOpen(); }

void WindowHost::play_pack(const RoundPack& pack) {
    pack_ = &pack;
    title_end_ = "      [" + pack.name + "]";
    set_title(title_);
}

void WindowHost::show(const std::string& title) {
    shown_ = sf::String::fromUtf8(title.begin(), title.end());
    okno_.setTitle(shown_);
}

// UTF-8, so that a title can say more than the game's own ASCII titles (a pack's name may be Polish). The
// title kept is the rules' own; the one shown is in the shown language, with the pack's name after it.
void WindowHost::set_title(const std::string& title) {
    title_ = title;
    if (!in_menu_) show(shown_title(title) + title_end_);
}

void WindowHost::show_menu(const std::string& title) {
    in_menu_ = true;
    look_.cursor_visible = true;
    okno_.setMouseCursorVisible(true);
    show(title + title_end_);
}

void WindowHost::show_play() {
    in_menu_ = false;
    look_.cursor_visible = false;
    okno_.setMouseCursorVisible(false);
    set_title(title_);
}

std::ostream& WindowHost::console() { return std::cout; }

void WindowHost::draw_scene(const State& state) {
    screen_.draw_scene(state, history_ && history_->new_record(state), !replay_);
    if (settings_ != nullptr && settings_->shown().pomoc_celowania) screen_.draw_aim_help(state);
}

void WindowHost::draw_ball(const BallShape& shape) { screen_.draw_ball(shape); }

// The whole frame's balls go out in one call here, with only the messages drawn over them.
void WindowHost::present() { screen_.flush_balls(); }

}  // namespace bublarium
