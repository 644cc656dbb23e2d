/*
 * Reads the pad once; its buttons join the events before the keys and the stick aim.
 */
#include "screens/aim_input.hpp"

namespace bublarium {

AppInput AimInput::steer(AppInput input, bool in_play) {
    const PadState pad = pad_.read();
    pad_keys_.add_events(pad, input.events);
    return aim_.steer(input, in_play, stick_turn(pad));
}

}  // namespace bublarium
