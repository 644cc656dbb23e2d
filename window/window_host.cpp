#include "window/window_host.hpp"

#include <iostream>
#include <utility>

#include "history/round_history.hpp"
#include "window/events.hpp"
#include "window/game_screen.hpp"
#include "window/language.hpp"
#include "window/menu_windows.hpp"
#include "window/sound_player.hpp"

namespace bublarium {

namespace {

const RecordTable no_records;

}  // namespace

WindowHost::WindowHost(sf::RenderWindow& okno, GameScreen& screen, SoundPlayer& sounds, std::string title,
                       const WindowLook& look, const RoundHistory* history)
    : okno_(okno), screen_(screen), sounds_(sounds), title_(std::move(title)), look_(look), history_(history) {}

FrameInput WindowHost::take_input() {
    FrameInput input;
    const sf::Vector2i position = mouse_on_field(okno_);
    input.mouse = {position.x, position.y};
    sf::Event zdarzenie;
    while (okno_.pollEvent(zdarzenie)) {
        if (zdarzenie.type == sf::Event::KeyPressed) {
            sounds_.switch_key(zdarzenie.key.code);
        }
        const std::string shown = shown_title(title_) + title_end_;
        if (follow_window_event(okno_, zdarzenie, sf::String::fromUtf8(shown.begin(), shown.end()), look_)) {
            screen_.follow_scale();
        }
        input.events.push_back(translate_event(zdarzenie));
    }
    return input;
}

void WindowHost::close_window() { okno_.close(); }

bool WindowHost::window_open() const { return okno_.isOpen(); }

void WindowHost::play_pack(const RoundPack& pack, RoundsInPlay rounds) {
    pack_ = &pack;
    rounds_ = std::move(rounds);
    title_end_ = "      [" + pack.name + "]";
    set_title(title_);
}

// UTF-8, so that a title can say more than the game's own ASCII titles (a pack's name may be Polish). The
// title kept is the rules' own; the one shown is in the shown language, with the pack's name after it.
void WindowHost::set_title(const std::string& title) {
    title_ = title;
    const std::string shown = shown_title(title) + title_end_;
    okno_.setTitle(sf::String::fromUtf8(shown.begin(), shown.end()));
}

std::ostream& WindowHost::console() { return std::cout; }

void WindowHost::main_menu(State& state) {
    show_main_menu(state, sounds_, history_ ? history_->records() : no_records, rounds_);
}

void WindowHost::round_menu(State& state) {
    show_round_menu(state, sounds_, history_ ? history_->records() : no_records, rounds_);
}

void WindowHost::draw_scene(const State& state) { screen_.draw_scene(state, history_ && history_->new_record(state)); }

void WindowHost::draw_ball(const BallShape& shape) { screen_.draw_ball(shape); }

void WindowHost::present() {
    // The whole frame's balls go out in one call here, with only the messages drawn over them.
    screen_.flush_balls();
    okno_.display();
}

}  // namespace bublarium
