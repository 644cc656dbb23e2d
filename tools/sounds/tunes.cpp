// The two tunes: a calm one in D major under the rounds, a gentle waltz in G major in the menus.
#include "composer.hpp"
#include "music.hpp"

namespace bublarium::sounds {

// Read in note_hz's numbering, each chord is a low root and then four notes above it: 50 is D,
// under F sharp, A, C sharp and D.
Mix play_music() {
    const Chord d_major7{50, {54, 57, 61, 62}};
    const Chord b_minor7{47, {54, 57, 59, 62}};
    const Chord g_major7{43, {55, 59, 62, 66}};
    // This is the only chord without a seventh; it doubles A at 57 and 69 around C sharp and E.
    const Chord a_major{45, {57, 61, 64, 69}};
    const Chord f_sharp_minor7{42, {54, 57, 61, 64}};
    const Chord e_minor7{40, {55, 59, 62, 64}};
    // The second list is the D major pentatonic rising from A 440 Hz: A, B, D, E, F sharp, A, B,
    // D. The chord list ends on A major, a step before the D major7 it begins with.
    return compose(Tune{84,
                        4,
                        24,
                        {d_major7, b_minor7, g_major7, a_major, d_major7, f_sharp_minor7, e_minor7, a_major},
                        {69, 71, 74, 76, 78, 81, 83, 86},
                        {{0, 2}, {0, 1.5, 2, 3}, {0, 1, 2}, {0, 2, 3}, {0, 0.5, 1, 2}, {0, 3}},
                        Backing::pad,
                        Wave::pluck,
                        20240613});
}

// Built the same way in G: 43 is G under B, D, F sharp and G.
Mix menu_music() {
    const Chord g_major7{43, {59, 62, 66, 67}};
    const Chord e_minor7{40, {59, 62, 64, 67}};
    const Chord c_major7{48, {59, 60, 64, 67}};
    const Chord d_major{50, {57, 62, 66, 69}};
    const Chord b_minor7{47, {59, 62, 66, 69}};
    const Chord a_minor7{45, {57, 60, 64, 67}};
    // The second list is the G major pentatonic from G: G, A, B, D, E, G, A, B. The chord list
    // ends on D major, a step before the G major7 it begins with.
    return compose(Tune{70,
                        3,
                        24,
                        {g_major7, e_minor7, c_major7, d_major, g_major7, b_minor7, a_minor7, d_major},
                        {67, 69, 71, 74, 76, 79, 81, 83},
                        {{0}, {0, 1, 2}, {0, 2}, {0, 1.5, 2}, {0, 1}},
                        Backing::arpeggio,
                        Wave::bell,
                        7031});
}

}  // namespace bublarium::sounds
