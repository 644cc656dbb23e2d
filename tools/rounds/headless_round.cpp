#include "tools/rounds/headless_round.hpp"

#include "game/start_round.hpp"
#include "ground/random.hpp"

namespace bublarium::rounds {

State chosen_round(int n, unsigned int seed) {
    seed_random(seed);
    return started_round(n);
}

FrameInput aimed_input(MousePosition mouse, bool press) {
    FrameInput input;
    input.mouse = mouse;
    if (press) input.events.push_back({EventType::MouseButtonPressed, Key::Other});
    return input;
}

}  // namespace bublarium::rounds
