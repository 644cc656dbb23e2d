// The menus' sounds for their keys: a tick for moving, a confirm for choosing, and for an Enter on the
// wheel a confirm when it started a round or the locked sound when it met a locked one.
#pragma once

#include <optional>
#include <vector>

#include "screens/app_input.hpp"
#include "screens/sound_files.hpp"

namespace bublarium {

class MenuKeySounds {
public:
    // The sounds of the keys of a frame the menus are about to take.
    std::vector<sounds::Sound> hear(const AppInput& input, bool wheel);
    // The menus have taken the frame: an Enter on the wheel started a round when they have closed since.
    std::optional<sounds::Sound> stepped(bool menus_open);

private:
    bool enter_in_wheel_ = false;
};

}  // namespace bublarium
