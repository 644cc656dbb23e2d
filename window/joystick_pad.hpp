// The first gamepad SFML finds, read as the game's pad.
#pragma once

#include "screens/pad_keys.hpp"

namespace bublarium {

class JoystickPad final : public PadReader {
public:
    // The pad's state as the window's last events left it; a pad left alone when none is plugged in.
    PadState read() override;
};

}  // namespace bublarium
