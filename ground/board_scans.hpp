// The board scans that dominate a landing frame and the aim trace, as one set the frame loop
// takes: the game runs them with neighbour lookups; tests and benchmarks swap in plain scans
// over every slot to check that both give the same state, bit for bit.
#pragma once

namespace bublarium {

struct State;

struct BoardScans {
    void (*mark_refresh)(State&);
    void (*landing_repair)(State&);
    void (*group_flood)(State&);
    void (*connectivity_pass)(State&);
    void (*ceiling_pass)(State&);
    void (*aim_guide)(State&);
};

}  // namespace bublarium
