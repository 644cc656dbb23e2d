// The rounds a game plays: the 24 built-in ones, compiled in from rounds/bublarium.txt, or a pack's.
#pragma once

#include <string>
#include <vector>

#include "ground/codes.hpp"

namespace bublarium {

// The colour of a map cell or queue slot that keeps the random colour the builder drew for it.
constexpr int random_colour = 0;

// One filled cell of a round map. Rows 0..11, columns from 1.
struct MapCell {
    int row = 0;
    int column = 0;
    int kolor = random_colour;  // a fixed plain colour, or random_colour
    int specjal = specjal_plain;
};

struct Round {
    std::string name;
    int colours = 5;        // liczba_kolorow of the loaded balls
    int board_colours = 5;  // colours of the random board slots 1..150 (below `colours` in rounds 18, 20, 21)
    int kul_do_opadania = 6;
    int kule_reg = 6;
    int bonus = 0;
    std::vector<MapCell> cells;      // every filled cell, row by row, column 1 first
    std::vector<int> queue_colours;  // colours of slots 150, 151, ..., or random_colour
};

// Round n of a pack at index n - 1.
struct RoundPack {
    std::string name;
    std::vector<Round> rounds;
};

const RoundPack& built_in_pack();
// The rounds' names, round 1 first.
std::vector<std::string> round_names(const RoundPack& pack);
// The entry of built-in round n, 1..24.
const Round& round_entry(int n);

}  // namespace bublarium
