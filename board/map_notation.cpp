#include "board/map_notation.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "board/grid.hpp"
#include "ground/codes.hpp"

namespace bublarium {
namespace {

constexpr std::string_view times_sign = "×";
constexpr std::string_view en_dash = "–";
constexpr std::string_view empty_row = "(empty)";

struct Ball {
    int kolor = random_colour;
    int specjal = specjal_plain;
};
// One entry per column, column 1 first; no value for an empty cell.
using Cells = std::vector<std::optional<Ball>>;

[[noreturn]] void fail(int round, const std::string& where, const std::string& what) {
    throw std::invalid_argument("round " + std::to_string(round) + ", " + where + ": " + what);
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Splits at every separator, or at runs of blanks when the separator is a space.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(separator, start), text.size());
        const auto part = text.substr(start, end - start);
        if (separator != ' ' || !part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::size_t digit_count(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return n;
}

// A small unsigned decimal; anything else (sign, letters, absurd length) has no value.
std::optional<int> number(std::string_view text) {
    if (text.empty() || text.size() > 3 || digit_count(text) != text.size()) return std::nullopt;
    return std::stoi(std::string(text));
}

int row_number(std::string_view text, int round, const std::string& where) {
    const auto row = number(trim(text));
    if (!row || *row >= grid_rows) fail(round, where, quoted(trim(text)) + " is not a row 0..11");
    return *row;
}

// "3", "2, 6, 10", "0–10 even", "1–11 odd", "6–8" (a hyphen does for the dash).
std::vector<int> parse_rows(std::string_view label, int round) {
    const std::string where = "row " + quoted(label);
    std::vector<int> rows;
    for (const auto item : split(label, ',')) {
        auto dash = item.find(en_dash);
        auto dash_size = en_dash.size();
        if (dash == std::string_view::npos) {
            dash = item.find('-');
            dash_size = 1;
        }
        if (dash == std::string_view::npos) {
            rows.push_back(row_number(item, round, where));
            continue;
        }
        const int first = row_number(item.substr(0, dash), round, where);
        const auto rest = trim(item.substr(dash + dash_size));
        const auto blank = std::min(rest.find(' '), rest.size());
        const int last = row_number(rest.substr(0, blank), round, where);
        const auto parity = trim(rest.substr(blank));
        int step = 1;
        if (parity == "even" || parity == "odd") {
            step = 2;
            const int wanted = parity == "even" ? 0 : 1;
            if (first % 2 != wanted || last % 2 != wanted) fail(round, where, "ends not " + std::string(parity));
        } else if (!parity.empty()) {
            fail(round, where, "expected even or odd after the range, not " + quoted(parity));
        }
        if (last < first) fail(round, where, "range runs backwards");
        for (int row = first; row <= last; row += step) rows.push_back(row);
    }
    return rows;
}

std::optional<Ball> parse_cell(std::string_view cell, int round, const std::string& where) {
    if (cell == ".") return std::nullopt;
    Ball ball;
    if (cell.empty()) fail(round, where, "no cell after the repeat count");
    if (cell[0] >= '1' && cell[0] <= '5') {
        ball.kolor = cell[0] - '0';
    } else if (cell[0] != 'r') {
        fail(round, where, "colour must be 1..5 or r");
    }
    const auto letter = cell.substr(1);
    if (letter.empty()) return ball;
    static constexpr std::string_view letters = "TPQLJKSU";
    static constexpr std::array<int, letters.size()> codes{specjal_target,   specjal_pass_through, specjal_question,
                                                           specjal_ice,      specjal_egg_one_hit,  specjal_egg_two_hits,
                                                           specjal_sleeping, specjal_universal};
    const auto index = letters.find(letter);
    if (letter.size() != 1 || index == std::string_view::npos) {
        fail(round, where, "unknown special letter " + quoted(letter));
    }
    ball.specjal = codes[index];
    return ball;
}

Cells parse_cells(std::string_view body, std::string_view label, int round) {
    Cells cells;
    for (const auto token : split(body, ' ')) {
        const std::string where =
            "row " + quoted(label) + ", column " + std::to_string(cells.size() + 1) + " " + quoted(token);
        const auto digits = digit_count(token);
        const auto after = token.substr(digits);
        std::optional<int> count = 1;
        auto cell = token;
        if (digits > 0 && (starts_with(after, times_sign) || starts_with(after, "x"))) {
            count = number(token.substr(0, digits));
            if (!count) fail(round, where, "repeat count too large");
            cell = after.substr(starts_with(after, "x") ? 1 : times_sign.size());
        }
        cells.insert(cells.end(), *count, parse_cell(cell, round, where));
    }
    return cells;
}

}  // namespace

std::vector<MapCell> parse_round_map(std::string_view text, int round) {
    std::array<std::optional<std::vector<MapCell>>, grid_rows> rows;
    for (const auto raw_line : split(text, '\n')) {
        const auto line = trim(raw_line);
        if (line.empty()) continue;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) fail(round, "line " + quoted(line), "expected \"rows: cells\"");
        const auto label = trim(line.substr(0, colon));
        const auto body = trim(line.substr(colon + 1));
        const bool empty = body == empty_row;
        const Cells cells = empty ? Cells{} : parse_cells(body, label, round);
        for (const int row : parse_rows(label, round)) {
            const std::string where = "row " + std::to_string(row);
            if (rows[row]) fail(round, where, "listed twice");
            const std::size_t width = row_cells(row);
            if (!empty && cells.size() != width) {
                fail(round, where, std::to_string(cells.size()) + " cells, the row has " + std::to_string(width));
            }
            auto& filled = rows[row].emplace();
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (cells[c]) filled.push_back({row, static_cast<int>(c) + 1, cells[c]->kolor, cells[c]->specjal});
            }
        }
    }
    const auto unlisted = std::find(rows.begin(), rows.end(), std::nullopt);
    if (unlisted == rows.begin()) fail(round, "row 0", "not listed");
    if (std::any_of(unlisted, rows.end(), [](const auto& row) { return row.has_value(); })) {
        fail(round, "row " + std::to_string(unlisted - rows.begin()), "missing above a listed row");
    }
    std::vector<MapCell> result;
    for (auto row = rows.begin(); row != unlisted; ++row) result.insert(result.end(), (*row)->begin(), (*row)->end());
    return result;
}

}  // namespace bublarium
