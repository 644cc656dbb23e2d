/*
 * Holds the hand-written rounds as one static table of RoundText entries, each with its counts,
 * any fixed queue colours and its map in the notation of map_notation.hpp. The table is built on
 * the first call to round_texts and handed out by reference from then on. Maps use the "N×" repeat
 * and the "–" range with their non-ASCII signs. Rows that hold nothing but must stay listed so
 * that no gap lies above a lower row are written "(empty)", as rows 6–8 of round 11 and row 7 of
 * round 23 are. Round 1's "0–10 even" and "1–11 odd" lines fill all twelve rows.
 */
#include "board/round_maps.hpp"

#include "board/round_catalogue.hpp"

namespace bublarium {
namespace {

// Short for random_colour in the queue colours.
constexpr int r = random_colour;

}  // namespace

// Entries follow the field order of RoundText: colours, board colours, kul_do_opadania, kule_reg,
// bonus, queue colours, map. Each map literal opens with a line break and indents every row. Rows
// expand to the widths the notation demands: "0: 5×. 1K 5×." in round 6 gives 5 + 1 + 5 = 11 cells
// for an even row, and "1: . 4×r . r . r r . r" in round 5 gives 1 + 4 + 7 = 12 for an odd one. A
// row label may name several rows at once, as "2, 6, 10" in round 4.
const std::array<RoundText, round_count>& round_texts() {
    // colours, board colours, kul_do_opadania, kule_reg, bonus, fixed queue colours, map
    static const std::array<RoundText, round_count> texts{{
        // Round 1
        {2, 2, 6, 6, 0, {}, R"(
            0–10 even: 11×r
            1–11 odd: 12×r
        )"},
        // Round 2
        {5, 5, 6, 6, 0, {}, R"(
            0: 5 5 4 3 2 4 3 2 1 5 5
            1: 1 1 4 3 2 1 3 5 1 1 3 3
            2: 3 . 2 . . 5 . 3 . . 4
            3: 3 . . 2 . 5 . . 3 . 4 .
            4: 3L . 2L . . 5L . 3L . . 4L
        )"},
        // Round 3
        {4, 4, 6, 6, 0, {}, R"(
            0: 1 1 2 2 3 1 3 2 2 3 3
            1: . 1 . 2 . 3 3 . 3 . 3 .
            2: 2 . 1 . . 3 . . 4 . 4
            3: 12×rL
        )"},
        // Round 4
        {5, 5, 10, 6, 0, {4, 1, 4, 1, 4, 5, 2, 2, 1, 4, 1, 4, 2, 2, 3}, R"(
            0: 11×1
            1: 12×3
            2, 6, 10: 2 . 3 . 1 5 1 . 3 . 2
            3, 7, 11: 2 . 3 . . 5 4 . . 3 . 2
            4, 8: 2 . 3 . 1 4 1 . 3 . 2
            5, 9: 2 . 3 . . 4 5 . . 3 . 2
        )"},
        // Round 5
        {3, 3, 3, 3, 0, {}, R"(
            0: r r r . r r . r . . r
            1: . 4×r . r . r r . r
            2: r . . . r r . r r . r
            3: . r r . r . 4×r . r
            4: 5×r 5×. r
            5: r . 4×r . r r r . r
        )"},
        // Round 6
        {5, 5, 6, 6, 0, {3, 5}, R"(
            0: 5×. 1K 5×.
            1: 5×. 2 2 5×.
            2: 4×. 3 3P 3 4×.
            3: 4×3S 4×4 4×3S
            4: . . 5K 5×5 5K . .
            5: . . . 1K 1K 1 1 1K 1K . . .
            6: 4×. 2U 2U 2U 4×.
            7: 5×. 3Q 3Q 5×.
        )"},
        // Round 7
        {5, 5, 6, 6, 0, {}, R"(
            0: 9×r rS .
            1: rS rS rS 5 5S 5S 5S 5 rS rS rS .
            2: . . 5 4 4S 4S 4 5 . . .
            3: . . 5 4 3L 3L 3L 4 5 . . .
            4, 6: . 5 4 3L 2 2 3L 4 5 . .
            5: . 5 4 3L 2 1 2 3L 4 5 . .
            7: 1 . 5 4 3L 3L 3L 4 5 . . 1
            8: . . 5 4×4 5 . . .
            9: . . . 5×5 4×.
        )"},
        // Round 8
        {5, 5, 12, 6, 0, {}, R"(
            0: 1 1 2 2 3 1 3 4 4 5 5
            1: . 1 . 2 . 3 3 . 4 . 5 .
            2: 5 . 4 . . 3 . . 2 . 1
            3: 12×rL
            4: 5T 5 3 3 1 2T 1 3 3 5 5T
            5: 5P 3 2 3 rQ rP r r r rQ r r
            6: 4×rK rJ rJ 5×rK
            7: 12×r
            8: r rU rQ rT r rT r rU rU rU r
        )"},
        // Round 9
        {3, 3, 3, 4, 0, {3}, R"(
            0: . 1 . . . 1 . . . 1S .
            1: . . 1 . . 1S 4×. 1S 3S
            2: . 1S . . 1Q 1 . . 3T 1S .
            3: . . 1 . 1S . 1S . . . 1 .
            4: . 1 1S . 1 . 1S . . 1 1S
            5: . 1 . 1 . . 1S 1 . 1K . 1
            6: 1 . 1S . . 1L . 1 . 3S .
            7: . 3T . 3T . 3T . . 3T . . .
        )"},
        // Round 10
        {5, 5, 6, 6, 0, {4, 3, 2, 2, 4, 2, 5, 5, 2, 2, 3, 1}, R"(
            0–8 even: 11×1
            1: 4×. r . . r . . . 1
            3: 1 . r . r r . r . r . .
            5: . . . 7×r . 1
            7: 1 . . r . r . r . r . .
            9: 5S 4S 3J 2T 5L 4S 3L 2S 5T . . .
        )"},
        // Round 11
        {5, 5, 0, 6, 0, {4, 3, 5, 4, 5, 4, 4}, R"(
            0: 3 . . . 1 1 1 . . . 3
            1: . 3 . 2 . 1 1 . 2 . 3 .
            2: . 3 . 2 . 1 . 2 . 3 .
            3: . . 3 . 4×2 . 3 . .
            4: . . 3 4 5 4 5 4 3 . .
            5: . 10×5S .
            6–8: (empty)
            9: 9×. 4J 3J 2J
        )"},
        // Round 12
        {4, 4, 4, 5, 0, {}, R"(
            0: r r rU rU rT rT rP rP rQ rQ rQ
            1: rQ rT rT rL rL rJ rK rS rS rL r r
            2: 11×r
        )"},
        // Round 13
        {5, 5, 6, 7, 0, {4, 5, 5, 4, 5, 4, 4, 4, 5, 4, 4, 2, r, r, r, 3}, R"(
            0: 9×r rS .
            1: r r r 5×5S r r r .
            2: . . 5S 4×4S 5S . . .
            3: . . 5S 4S 3L 3L 3L 4S 5S . . .
            4, 6: . 5S 4S 3L 2 2 3L 4S 5S . .
            5: . 5S 4S 3L 2 1P 2 3L 4S 5S . .
            7: 1T . 5S 4S 3L 3L 3L 4S 5S . . 1U
            8: . . 5S 4S . . 4S 5S . . .
            9: . . . 5S . . . 5S 4×.
        )"},
        // Round 14
        {5, 5, 12, 12, 0, {}, R"(
            0: 5 5 4 3 2 4 3 2 1 5 5
            1: 1 1 4 3 2 1 3 5 1 1 3 3
            2: 3 . 2 . . 5 . 3 . . 4
            3: 3 . . 2 . 5 . . 3 . 4 .
            4: 3L . 2L . . 5L . 3L . . 4L
            5: 6×4U 6×2U
            6: 5K 5K 3S 3K 1S 1S 4S 4K 3S 3K 1K
        )"},
        // Round 15
        {5, 5, 6, 10, 0, {}, R"(
            0: 4×r rU r r rU r r r
            1: r r rT rU r rQ r rU 4×r
            2: rU r r r rU rT rQ r rU r r
            3: r r rU r rQ r rT r r r rT r
        )"},
        // Round 16
        {5, 5, 6, 6, 0, {}, R"(
            0–6 even: 11×r
            1–7 odd: 12×r
        )"},
        // Round 17
        {5, 5, 6, 6, 0, {5, 5, 1, 4, 1, 2, 3}, R"(
            0: 1J 1J 1K 1K 1J 1K 1J 1J 1K 1K 1J
            1: . 10×2S .
            2: 3L . . 3L . . 3L . . 3L .
            3: . 3L . 3L . . 3L . . 3L 3L .
            4, 6: 3L . . 3L . . 3L . 3L . 3L
            5: 3L . 5T . 3L . 3L . . 3L . 3L
            7: 12×4
            8: 5 5 2 5 5 2 5 5 5 2 5
            9: 12×3
        )"},
        // Round 18
        {5, 4, 6, 6, 0, {}, R"(
            0: 3 3 4 4 1K 1K 1K 4 4 3 .
            1: . 1 1 5 5 1K 1K 5 5 1 1 .
            2: . 4 3 3 . 1K . 3 3 4 .
            3: . . 1 1 . 1K . . 1 1 . .
            4: . . 3K . . 1K . . 3K . .
            5: . . 3K . . . 1K . . 3K . .
            6: . . 3T . . 1K . . 3U . .
        )"},
        // Round 19
        {5, 5, 12, 12, 6, {}, R"(
            0, 2, 6, 8: 11×r
            1: 12×r
            3: 12×rS
            4: 5×r rP 5×r
            5: 12×rK
            7: 10×rL r r
            9: r r rT rT r r 5×rT r
        )"},
        // Round 20
        {5, 2, 6, 6, 0, {}, R"(
            0: r r . 2 2 . 4 4 . r r
            1: r 4 4 2 3P 2 4 1Q 4 r r .
            2: 4 1Q 4 2 2 . 4 4 r 2 2
            3: r 4 4 . 4 4 . r . 2 3Q 2
            4: 5 5 . 4 1U 4 r r r 2 2
            5: 5 1T 5 . 4 4 r r 4 4 r r
            6: 5 5 . 2 2 r . 4 1T 4 .
            7: r 4 4 2 3T 2 r r 4 4 r r
            8: 4 1T 4 2 2 4 4 4×r
            9: r 4 4 r r 4 1Q 4 4×r
            10: 5×. 4 4 4×.
        )"},
        // Round 21
        {5, 4, 12, 8, 4, {}, R"(
            0: 1 1 2 2 3 1 3 4 4 5 5
            1: . 1 . 2 . 3 3 . 4 . 5 .
            2: 5 . 4 . . 3 . . 2 . 1
            3: 12×1
            4: 5T 5 3 3 2 2T 2 3 3 5 5T
            5: 5P 3 2 3 1Q 1 2 2 1 1Q 1 1
            6: 4×rK 5J 5J 5×rK
            7: 5×rS 4S 4S 5×rS
            8: r rU rQ r 3 3Q r rU rU r r
        )"},
        // Round 22
        {5, 5, 6, 6, 0, {}, R"(
            0: . . . 5S 4S 4S 4S 5S . . .
            1, 5: . . . 5S 4S 5S 5S 4S 5S . . .
            2: . . 5S 4S 5S 4S 5S 4S 5S . .
            3: . . 5S 4S 4×5S 4S 5S . .
            4: . . 5S 4S 5S 4P 5S 4S 5S . .
            6: 4×. 5S 4S 5S 4×.
            7: . 1T . . . 5S 5S . . . 1Q .
        )"},
        // Round 23
        {5, 5, 6, 10, 0, {}, R"(
            0: 1 1 2 2 3 1 3 4 4 5 5
            1: . 1 . 2 . 3 3 . 4 . 5 .
            2: 5 . 4 . . 3 . . 2 . 1
            3: 12×rL
            4: 5T 5 3 3 1 2T 1 3 3 5 5T
            5: 5P 3 2 3 rQ 4×r rQ r r
            6: 4×rK rJ rJ 5×rK
            7: (empty)
            8: r rU rQ r r rQ r rU rU r r
        )"},
        // Round 24
        {5, 5, 6, 6, 3, {3}, R"(
            0: 10×1S .
            1: 1S 1S 1S 3 3 3 1S 3 1S 1S 3 1
            2: 1S 1S 3 1S 1S 1S 3 3 1S 3 1S
            3: 1S 1S 3 3 3 1S 3 1S 3 3 1S 1
            4: 1S 3 1S 1S 1S 3 1S 3 3 1S 1S
            5: 1S 5×3 1S 1S 3 1S 1S 1
            6: 5K 4K 5K 4K 5K 4K 5K 4K 5K 4K 5K
            7: 4×1 3 3 6×1
            8: 1 1 1 3 1 3 5×1
            9: . 1 1 3 1T 3 5×1 .
            10: . 1 3 1 3 1 5×.
            11: . . 3 3 3 7×.
        )"},
    }};
    // The queue lists run from slot 150 on, with r keeping a slot random: in round 13, {4, 5, ...,
    // 2, r, r, r, 3} fixes slots 150 to 161, leaves 162 to 164 random and gives slot 165 colour 3.
    // The reference stays valid for the program's whole run, and the maps are string_views into
    // string literals, which have static storage, so they do too.
    return texts;
}

}  // namespace bublarium
