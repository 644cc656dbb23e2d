// The cells of a round's map in forms that tests compare at a glance.
#pragma once

#include <set>
#include <tuple>
#include <vector>

#include "board/round_catalogue.hpp"

namespace bublarium::testing {

using CellTuple = std::tuple<int, int, int, int>;  // row, column, kolor, specjal

inline std::vector<CellTuple> tuples(const std::vector<MapCell>& cells) {
    std::vector<CellTuple> result;
    for (const MapCell& c : cells) result.emplace_back(c.row, c.column, c.kolor, c.specjal);
    return result;
}

inline std::set<int> rows_used(const std::vector<MapCell>& cells) {
    std::set<int> rows;
    for (const MapCell& c : cells) rows.insert(c.row);
    return rows;
}

}  // namespace bublarium::testing
