// The 24 rounds: parameters and maps, parsed from the map notation held in round_maps.cpp.
#pragma once

#include <vector>

namespace bublarium {

// One filled cell of a round map. Rows 0..11, columns from 1.
struct MapCell {
    int row = 0;
    int column = 0;
    int kolor = 0;    // fixed colour 1..5, or 0 for a cell that keeps its random colour
    int specjal = 0;  // special kind code, 0 for a plain ball
};

struct Round {
    int colours = 5;        // liczba_kolorow of the loaded balls
    int board_colours = 5;  // colours of the random board slots 1..150 (below `colours` in rounds 18, 20, 21)
    int kul_do_opadania = 6;
    int kule_reg = 6;
    int bonus = 0;
    std::vector<MapCell> cells;      // every filled cell, row by row, column 1 first
    std::vector<int> queue_colours;  // colours of slots 150, 151, ...; 0 keeps the random colour
};

// The entry of round n, 1..24.
const Round& round_entry(int n);

}  // namespace bublarium
