// The simulator's host: the kit's headless host with its input from a script and the game's prints on
// standard output.
#pragma once

#include <iostream>
#include <utility>
#include <vector>

#include "game/frame_input.hpp"
#include "game/input_script.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::sim {

class SimHost : public kit::HeadlessHost {
public:
    explicit SimHost(std::vector<ScriptInput> script, const RoundPack& rounds = built_in_pack())
        : HeadlessHost(std::cout, rounds), script_(std::move(script)) {}

    // The input of `frame` from the script: the mouse at its latest position, the frame's events in file order.
    FrameInput take_input(long long frame) { return script_.take_input(frame); }

private:
    ScriptFeed script_;
};

}  // namespace bublarium::sim
