/*
 * Builds a random input script frame by frame. At each input it either closes the window and ends
 * the script, moves the mouse to a random point in the wild box, or sends an event drawn from the
 * table.
 */
#include "kit/random_script.hpp"

#include <array>

namespace bublarium::kit {
namespace {

// Presses most often, then the keys the game knows, and one it does not.
const std::array<Event, 12> events = {{{EventType::MouseButtonPressed},
                                       {EventType::MouseButtonPressed},
                                       {EventType::MouseButtonPressed},
                                       {EventType::MouseButtonPressed},
                                       {EventType::KeyPressed, Key::Enter},
                                       {EventType::KeyPressed, Key::Space},
                                       {EventType::KeyPressed, Key::P},
                                       {EventType::KeyPressed, Key::D},
                                       {EventType::KeyPressed, Key::Escape},
                                       {EventType::KeyPressed, Key::Other},
                                       {EventType::KeyPressed, Key::Space},
                                       {EventType::MouseButtonPressed}}};

// Now and then a script closes the window part way.
constexpr int close_chance = 4000;
// Frames between two inputs.
constexpr int longest_gap = 40;

// Both ends are inclusive.
int between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

}  // namespace

std::vector<ScriptInput> random_script(std::mt19937& random, long long frames) {
    std::vector<ScriptInput> script;
    // The first input falls in frames 0 to 40, and a gap of zero puts two inputs on the same
    // frame.
    for (long long frame = between(random, 0, longest_gap); frame < frames; frame += between(random, 0, longest_gap)) {
        ScriptInput input;
        input.frame = frame;
        // The draw is uniform over 0 to close_chance, so each input closes with one chance in
        // 4001.
        if (between(random, 0, close_chance) == 0) {
            input.event = Event{EventType::Closed};
            script.push_back(input);
            break;
        }
        // Two inputs in three are mouse moves; the rest draw one of the 12 events, where a press
        // has 5 chances in 12.
        if (between(random, 0, 2) != 0) {
            input.mouse =
                MousePosition{between(random, wild_least.x, wild_most.x), between(random, wild_least.y, wild_most.y)};
            input.event = Event{EventType::MouseMoved};
        } else {
            input.event = events[static_cast<std::size_t>(between(random, 0, static_cast<int>(events.size()) - 1))];
        }
        script.push_back(input);
    }
    return script;
}

}  // namespace bublarium::kit
