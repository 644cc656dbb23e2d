// The aiming help of the settings: the path the rules' aim guide traced in the latest running frame, in
// dots from the cannon to where the trace ended, and the cell it would land in when it meets a ball. It
// is read from the state alone: the rules trace the path in every frame whether it is shown or not.
#pragma once

#include <optional>
#include <vector>

#include "menus/menu_pointer.hpp"

namespace bublarium {

struct State;

struct AimHelp {
    std::vector<FieldSpot> dots;
    std::optional<FieldSpot> landing;
};

// Nothing while bonus shots remain: the rules draw the whole path themselves then.
AimHelp aim_help(const State& s);

}  // namespace bublarium
