#include "tools/soak/random_script.hpp"

#include <array>

namespace bublarium::soak {
namespace {

// A few odd cases among the common ones: other buttons, unknown keys, positions far outside the window.
const std::array<const char*, 12> inputs = {"press", "press", "press right", "press middle", "key Enter", "key Space",
                                            "key P", "key D", "key Escape",  "key F1",       "key Space", "press"};

// Now and then a script closes the window part way.
constexpr int close_chance = 4000;

int between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

}  // namespace

std::string random_script(std::mt19937& random, long long frames) {
    std::string script = "# random soak script\n";
    long long frame = 0;
    while (true) {
        frame += between(random, 0, 40);
        if (frame >= frames) {
            break;
        }
        const std::string at = std::to_string(frame) + " ";
        if (between(random, 0, close_chance) == 0) {
            script += at + "close\n";
            break;
        }
        if (between(random, 0, 2) != 0) {
            script += at + "mouse " + std::to_string(between(random, -300, 650)) + " " +
                      std::to_string(between(random, -200, 320)) + "\n";
        } else {
            script +=
                at + inputs[static_cast<std::size_t>(between(random, 0, static_cast<int>(inputs.size()) - 1))] + "\n";
        }
    }
    return script;
}

}  // namespace bublarium::soak
