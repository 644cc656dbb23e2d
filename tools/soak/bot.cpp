/*
 * Turns random decisions into frame input and a replayable script. BotHost stores the mouse
 * position and queues events until take_input hands them over for one frame. Bot::step runs once
 * per frame, reading the game state through the const reference s_ and drawing from the shared
 * random_ generator. Every input it sends is also appended to script_ as a line that starts with
 * the frame number.
 */
#include "tools/soak/bot.hpp"

#include <utility>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium::soak {

void BotHost::move_mouse(MousePosition position) {
    // Each move also queues a MouseMoved event, so the frame sees a move and not only a new
    // position.
    mouse_ = position;
    events_.push_back({EventType::MouseMoved, Key::Other});
}

FrameInput BotHost::take_input() {
    // A moved-from vector is left in an unspecified state; clearing it guarantees the next frame
    // starts with an empty queue.
    FrameInput input{mouse_, std::move(events_)};
    events_.clear();
    return input;
}

void Bot::step(BotHost& host, long long frame) {
    // paused_for_ counts down the frames left in a pause; when it reaches zero, P is pressed again
    // to resume.
    if (paused_for_ > 0 && --paused_for_ == 0) {
        key(host, frame, Key::P, "P");
    } else if (paused_for_ == 0 && one_in(400)) {
        key(host, frame, Key::P, "P");
        paused_for_ = between(1, 30);
    }
    if (one_in(2000)) {
        key(host, frame, Key::D, "D");  // the dump of the marks reads the slots near k too
    }
    if (one_in(3000)) {
        key(host, frame, Key::Escape, "Escape");
    }
    if (s_.koniec_gry) {
        if (one_in(8)) press(host, frame);
    } else if (s_.kolizja && one_in(6)) {
        aim(host, frame);
    }
    const bool can_fire = s_.kula[shot_slot] && s_.kolizja && !s_.ruch && !s_.animacja;
    // No shot is fired while the bot holds the game paused.
    if (can_fire && paused_for_ == 0 && one_in(3)) {
        press(host, frame);
    }
}

// Half the time at a hanging ball of the loaded colour, as a player would; otherwise anywhere.
void Bot::aim(BotHost& host, long long frame) {
    MousePosition target{between(-300, 650), between(-200, 320)};
    if (one_in(2)) {
        int candidates = 0;
        for (int i = 1; i < s_.k; ++i) {
            // Reservoir choice: the nth matching ball replaces the target with chance 1/n, so
            // every match is equally likely; with three matches, the third wins with chance 1/3.
            if (s_.laczenie[i] == laczenie_hanging && s_.x[i] > board_left && s_.kolor[i] == s_.kolor[shot_slot] && one_in(++candidates)) {
                target = {static_cast<int>(s_.x[i]) + between(-4, 4), static_cast<int>(s_.y[i])};
            }
        }
    }
    host.move_mouse(target);
    script_ += std::to_string(frame) + " mouse " + std::to_string(target.x) + " " + std::to_string(target.y) + "\n";
}

void Bot::press(BotHost& host, long long frame) {
    host.queue({EventType::MouseButtonPressed, Key::Other});
    script_ += std::to_string(frame) + " press\n";
}

void Bot::key(BotHost& host, long long frame, Key key, const char* name) {
    host.queue({EventType::KeyPressed, key});
    script_ += std::to_string(frame) + " key " + name + "\n";
}

}  // namespace bublarium::soak
