// The frame's input as the screens see it, whatever the player holds: the pad's buttons become keys, and
// the keys' and the pad's aim the mouse point of play. The window and the page each keep one.
#pragma once

#include "screens/app_input.hpp"
#include "screens/keyboard_aim.hpp"
#include "screens/pad_keys.hpp"

namespace bublarium {

class AimInput {
public:
    explicit AimInput(PadReader& pad) : pad_(pad) {}

    // Aiming by keys and stick, on unless the player switched it off.
    void switch_keyboard_aim(bool on) { aim_.switch_on(on); }
    bool keyboard_aim() const { return aim_.on(); }
    // The pointer of aiming by keys and stick, while they aim (KeyboardAim::pointer).
    std::optional<FieldPoint> pointer() const { return aim_.pointer(); }

    // `in_play`: a round is shown, not a menu or a replay.
    AppInput steer(AppInput input, bool in_play);

private:
    PadReader& pad_;
    PadKeys pad_keys_;
    KeyboardAim aim_;
};

}  // namespace bublarium
