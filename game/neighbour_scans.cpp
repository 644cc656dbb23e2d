/*
 * The set is built once, on the first call, as a function-local static, and every caller gets that
 * same object.
 */
#include "game/neighbour_scans.hpp"

#include "resolution/connectivity.hpp"
#include "resolution/group_marking.hpp"
#include "shooting/aim_guide.hpp"

namespace bublarium {

const BoardScans& neighbour_scans() {
    static const BoardScans scans{mark_refresh,      landing_repair, group_flood,
                                  connectivity_pass, ceiling_pass,   aim_guide};
    return scans;
}

}  // namespace bublarium
