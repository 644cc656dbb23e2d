#include "screens/aim_help.hpp"

#include <algorithm>
#include <cmath>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "screens/aim_look.hpp"

namespace bublarium {

// The path as the rules' guide line draws it: from the cannon through path points 1..c, never beyond
// point 8, the last before the landing point's place. The trace that meets a ball ends its path on the
// landing point, which it copies to that place as well; one that ends at the bottom leaves there an
// older landing point, which is never where the path ends.
AimHelp aim_help(const State& s) {
    AimHelp help;
    if (s.bonus > 0) return help;
    const int last = std::min(s.c, guide_landing_point - 1);
    FieldSpot from{static_cast<float>(cannon_x), static_cast<float>(cannon_y)};
    for (int n = 1; n <= last; ++n) {
        const FieldSpot to{s.pozx[n], s.pozy[n]};
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        for (float along = 0; along < length; along += aim_help_dot_gap) {
            const float share = along / length;
            help.dots.push_back({from.x + share * (to.x - from.x), from.y + share * (to.y - from.y)});
        }
        from = to;
    }
    help.dots.push_back(from);
    if (s.c == last && s.pozx[last] == s.pozx[guide_landing_point] && s.pozy[last] == s.pozy[guide_landing_point]) {
        help.landing = from;
    }
    return help;
}

}  // namespace bublarium
