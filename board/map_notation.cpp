/*
 * Reads and writes the row notation of a round's map. MapReader::read takes one labelled line at a
 * time: read_rows turns the label into row numbers, read_cells turns the body into one optional
 * ball per column, and each named row is stored once with the line and column of its label.
 * MapReader::cells joins the stored rows top to bottom and reports rows left out above a listed
 * one, so it belongs after every line has been read. map_lines writes cells back in the same
 * notation, one line per row, without repeat counts.
 */
#include "board/map_notation.hpp"

#include <algorithm>
#include <string>

#include "board/grid.hpp"
#include "ground/codes.hpp"
#include "ground/number_text.hpp"

namespace bublarium {
namespace {

// Either the multiplication sign or the letter x marks a repeat count, and either the en dash or a
// hyphen marks a range.
constexpr std::string_view times_sign = "×";
constexpr std::string_view en_dash = "–";
constexpr std::string_view empty_row = "(empty)";
// special_letters and special_codes pair by position, T with specjal_target through U with
// specjal_universal; map_lines uses the same pairing in reverse.
constexpr std::string_view special_letters = "TPQLJKSU";
constexpr std::array<int, special_letters.size()> special_codes{
    specjal_target,      specjal_pass_through, specjal_question, specjal_ice,
    specjal_egg_one_hit, specjal_egg_two_hits, specjal_sleeping, specjal_universal};
constexpr char random_letter = 'r';
constexpr char highest_colour = '5';

// A ball written with r keeps random_colour, and one without a letter keeps specjal_plain.
struct Ball {
    int kolor = random_colour;
    int specjal = specjal_plain;
};
// One entry per column, column 1 first; no value for an empty cell (or one that could not be read).
using Cells = std::vector<std::optional<Ball>>;

// A row number of the label and the piece of the label that gave it.
struct RowAt {
    int row;
    std::string_view at;
};

// Counts the leading ASCII digits, so "12x3" gives 2 and "x3" gives 0.
std::size_t digit_count(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return n;
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Reports both a text that is not a count and a row of 12 or more; either way the caller gets no
// value and skips that row.
std::optional<int> row_number(const PackLine& line, std::string_view text, PackProblems& problems) {
    const auto row = short_count_from_text(text);
    if (!row) {
        problems.error(line, text, in_quotes(text) + " is not a row number");
    } else if (*row >= grid_rows) {
        problems.error(line, text, "row " + std::string(text) + " is outside 0–11");
        return std::nullopt;
    }
    return row;
}

// "6–8", "0–10 even", "1–11 odd" (a hyphen does for the dash).
void read_range(const PackLine& line, std::string_view item, std::size_t dash, std::size_t dash_size,
                std::vector<RowAt>& rows, PackProblems& problems) {
    // rest holds the end row and an optional parity word; none or more than two words is an error.
    const auto first_text = trim(item.substr(0, dash));
    const auto rest = words(item.substr(dash + dash_size));
    if (rest.empty() || rest.size() > 2) {
        problems.error(line, item, "a range is written \"0–10\", \"0–10 even\" or \"1–11 odd\"");
        return;
    }
    // Both ends are read before the parity check, so a bad start and a bad end are each reported.
    // For "0–10 even" step becomes 2 and rows 0, 2, 4, 6, 8 and 10 are added; "6–8" adds 6, 7 and
    // 8.
    const auto first = row_number(line, first_text, problems);
    const auto last = row_number(line, rest[0], problems);
    int step = 1;
    if (rest.size() == 2) {
        const std::string_view parity = rest[1];
        if (parity != "even" && parity != "odd") {
            problems.error(line, parity, "expected even or odd after the range, not " + in_quotes(parity));
            return;
        }
        step = 2;
        const int wanted = parity == "even" ? 0 : 1;
        if (first && last && (*first % 2 != wanted || *last % 2 != wanted)) {
            problems.error(
                line, item,
                "the range " + in_quotes(item) + " does not start and end on " + std::string(parity) + " rows");
            return;
        }
    }
    if (!first || !last) return;
    if (*last < *first) {
        problems.error(line, item, "the range " + in_quotes(item) + " runs backwards");
        return;
    }
    // Every row of the range keeps the whole item, so an error about any of them points at the
    // range as written.
    for (int row = *first; row <= *last; row += step) rows.push_back({row, item});
}

// "3", "2, 6, 10", "0–10 even", "1–11 odd", "6–8".
std::vector<RowAt> read_rows(const PackLine& line, std::string_view label, PackProblems& problems) {
    std::vector<RowAt> rows;
    for (const auto piece : split(label, ',')) {
        const auto item = trim(piece);
        // The en dash, three bytes in UTF-8, is looked for first; dash_size keeps the length of
        // whichever sign was found so the end row starts after it.
        auto dash = item.find(en_dash);
        auto dash_size = en_dash.size();
        if (dash == std::string_view::npos) {
            dash = item.find('-');
            dash_size = 1;
        }
        if (dash != std::string_view::npos) {
            read_range(line, item, dash, dash_size, rows, problems);
        } else if (const auto row = row_number(line, item, problems)) {
            rows.push_back({*row, item});
        }
    }
    return rows;
}

std::optional<Ball> read_cell(const PackLine& line, std::string_view cell, PackProblems& problems) {
    // An empty cell and an unreadable one both give no value; only the unreadable one is reported.
    if (cell == ".") return std::nullopt;
    // A cell is a colour 1 to 5 or r, then at most one letter: "3" is colour 3 and plain, "rT" is
    // a random colour with specjal_target, while "T", "3X" and "3TT" are errors.
    const bool colour = !cell.empty() && ((cell[0] >= '1' && cell[0] <= highest_colour) || cell[0] == random_letter);
    const auto letter = colour ? cell.substr(1) : cell;
    const auto index = letter.size() == 1 ? special_letters.find(letter) : std::string_view::npos;
    if (!colour || (!letter.empty() && index == std::string_view::npos)) {
        problems.error(line, cell,
                       "unknown cell " + in_quotes(cell) +
                           " (a cell is \".\", or a colour 1..5 or r with an optional letter T P Q L J K S U)");
        return std::nullopt;
    }
    Ball ball;
    if (cell[0] != random_letter) ball.kolor = cell[0] - '0';
    if (!letter.empty()) ball.specjal = special_codes[index];
    return ball;
}

Cells read_cells(const PackLine& line, std::string_view body, PackProblems& problems) {
    Cells cells;
    for (const auto token : words(body)) {
        const auto digits = digit_count(token);
        const auto after = token.substr(digits);
        // A token is a repeat only when its digits are followed by × or x; "3T" has a digit but no
        // sign, so read_cell takes it whole.
        const bool repeated = digits > 0 && (starts_with(after, times_sign) || starts_with(after, "x"));
        if (!repeated) {
            cells.push_back(read_cell(line, token, problems));
            continue;
        }
        // For "3x2" count is 3 and cell is "2"; "12×." gives twelve empty cells.
        const auto count = short_count_from_text(token.substr(0, digits));
        const auto cell = after.substr(starts_with(after, "x") ? 1 : times_sign.size());
        // A token that cannot be read counts as one cell, so that the row's width is checked as written.
        if (!count || *count < 1 || *count > odd_row_cells) {
            problems.error(
                line, token,
                "the repeat count of " + in_quotes(token) + " must be 1 to " + std::to_string(odd_row_cells));
            cells.emplace_back();
        } else if (cell.empty()) {
            problems.error(line, token, "no cell after the repeat count in " + in_quotes(token));
            cells.emplace_back();
        } else {
            // The cell is read once and copied count times, so a bad cell under a repeat is
            // reported once yet still fills count slots for the width check.
            cells.insert(cells.end(), *count, read_cell(line, cell, problems));
        }
    }
    return cells;
}

}  // namespace

void MapReader::read(const PackLine& line, std::string_view label, std::string_view body, PackProblems& problems) {
    given_ = true;
    // A body of "(empty)" lists the row with no balls and skips the width check.
    const bool empty = body == empty_row;
    // The body is read once and shared by every row of the label, so "1–11 odd" sets six identical
    // rows.
    const Cells cells = empty ? Cells{} : read_cells(line, body, problems);
    for (const RowAt& at : read_rows(line, label, problems)) {
        auto& listed = rows_[at.row];
        // A row named again keeps its first listing; the error points at the repeated piece of the
        // label and names the first line.
        if (listed) {
            problems.error(line, at.at,
                           "row " + std::to_string(at.row) + " is listed twice (first on line " +
                               std::to_string(listed->line) + ")");
            continue;
        }
        // The row is marked listed before the width check, so a row of the wrong width is reported
        // once and not again as missing by cells.
        listed.emplace();
        listed->line = line.number;
        listed->column = line.column(label);
        const int width = row_cells(at.row);
        if (!empty && static_cast<int>(cells.size()) != width) {
            problems.error(line, body,
                           "row " + std::to_string(at.row) + " has " + std::to_string(cells.size()) + " cells; an " +
                               (at.row % 2 == 0 ? "even" : "odd") + " row has " + std::to_string(width));
            continue;
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // Only filled cells become MapCells, with columns counted from 1.
            if (cells[c])
                listed->cells.push_back({at.row, static_cast<int>(c) + 1, cells[c]->kolor, cells[c]->specjal});
        }
    }
}

std::vector<MapCell> MapReader::cells(PackProblems& problems) const {
    std::vector<MapCell> result;
    for (int row = 0; row < grid_rows; ++row) {
        if (rows_[row]) {
            result.insert(result.end(), rows_[row]->cells.begin(), rows_[row]->cells.end());
            continue;
        }
        // A row left out above a listed one is reported where the next listed row stands.
        const auto below = std::find_if(rows_.begin() + row, rows_.end(), [](const auto& r) { return r.has_value(); });
        if (below != rows_.end()) {
            problems.error_at((*below)->line, (*below)->column,
                              "row " + std::to_string(row) + " is not listed (an empty row is written \"" +
                                  std::to_string(row) + ": (empty)\")");
        }
    }
    return result;
}

std::vector<std::string> map_lines(const std::vector<MapCell>& cells) {
    int rows = 0;
    // Only rows down to the lowest one holding a ball are written; trailing empty rows are left
    // out, which cells accepts without error, and an empty list gives no lines.
    for (const MapCell& cell : cells) rows = std::max(rows, cell.row + 1);
    std::vector<std::vector<std::string>> written;
    for (int row = 0; row < rows; ++row) written.emplace_back(static_cast<std::size_t>(row_cells(row)), ".");
    for (const MapCell& cell : cells) {
        std::string text(1, cell.kolor == random_colour ? random_letter : static_cast<char>('0' + cell.kolor));
        // A specjal found in special_codes adds its letter after the colour digit or r.
        const auto kind = std::find(special_codes.begin(), special_codes.end(), cell.specjal);
        if (kind != special_codes.end())
            text += special_letters[static_cast<std::size_t>(kind - special_codes.begin())];
        written[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column) - 1] = text;
    }
    std::vector<std::string> lines;
    for (int row = 0; row < rows; ++row) {
        const std::vector<std::string>& row_text = written[static_cast<std::size_t>(row)];
        std::string line = std::to_string(row) + ":";
        if (std::all_of(row_text.begin(), row_text.end(), [](const std::string& cell) { return cell == "."; })) {
            line += " " + std::string(empty_row);
        } else {
            // Each cell is written separately with no repeat counts, so a lone colour 2 ball at
            // row 0, column 3 gives "0: . . 2 . . . . . . . ." with 11 cells.
            for (const std::string& cell : row_text) line += " " + cell;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace bublarium
