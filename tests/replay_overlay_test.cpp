/*
 * Checks the replay overlay's single line in Polish and English for a table of places in a replay,
 * each row running as its own parameterised test. The rows give the pause flag, the speed, the end
 * flag, the frame and the frame count, in that order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ground/catalogues.hpp"
#include "screens/replay_overlay.hpp"

namespace bublarium {
namespace {

struct OverlayCase {
    ReplayPlace place;
    std::string pl;
    std::string en;
};

// Names a failing row by its Polish line in the test output.
void PrintTo(const OverlayCase& c, std::ostream* out) { *out << c.pl; }

class replay_overlay_line : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(replay_overlay_line, says_how_the_replay_plays) {
    // Sets the catalogue folder before either language is asked.
    use_catalogue_folder(BUBLARIUM_LOCALE);
    EXPECT_EQ(replay_overlay(GetParam().place, Language::pl), GetParam().pl);
    EXPECT_EQ(replay_overlay(GetParam().place, Language::en), GetParam().en);
}

const std::vector<OverlayCase> overlay_cases = {
    {{false, 1, false, 0, 840}, "x1   klatka 0 z 840", "x1   frame 0 of 840"},
    {{false, 4, false, 120, 840}, "x4   klatka 120 z 840", "x4   frame 120 of 840"},
    {{true, 4, false, 121, 840}, "Pauza   klatka 121 z 840", "Paused   frame 121 of 840"},
    {{false, 1, true, 840, 840}, "Koniec powtórki: Esc lub klik zamyka", "End of the replay: Esc or a click closes it"},
    // The end wins over a pause.
    {{true, 1, true, 840, 840}, "Koniec powtórki: Esc lub klik zamyka", "End of the replay: Esc or a click closes it"},
};

INSTANTIATE_TEST_SUITE_P(replay_overlay, replay_overlay_line, ::testing::ValuesIn(overlay_cases));

}  // namespace
}  // namespace bublarium
