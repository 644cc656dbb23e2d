// Replays a stranger could write whose every start and main-menu line holds only values the bounds allow,
// drawn from any source of numbers: states no game holds at once, for the test that the rules end on each
// of them and for the fuzz target.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "ground/state.hpp"
#include "ground/state_fields.hpp"
#include "history/field_bounds.hpp"
#include "history/state_changes.hpp"

namespace bublarium::testing {

template <typename T>
struct ValueCount {
    static constexpr std::size_t value = 1;
};
template <typename T, std::size_t N>
struct ValueCount<std::array<T, N>> {
    static constexpr std::size_t value = N;
};

// On and beside the codes, slots, lines and counts of the game; each field takes those its bounds allow.
inline const std::vector<std::string> candidate_values{
    "-700", "-300", "-20", "-15",  "-14", "-12", "-11", "-1",  "0",   "0.5",       "1",   "2",
    "3",    "4",    "5",   "6",    "7",   "8",   "9",   "10",  "11",  "12",        "13",  "14",
    "15",   "24",   "25",  "35.5", "90",  "100", "149", "150", "151", "155",       "175", "272.5",
    "290",  "300",  "330", "331",  "350", "497", "498", "499", "700", "1000000000"};

struct FieldChoice {
    std::string name;
    std::size_t count;                 // values on its line
    std::vector<std::string> allowed;  // the candidates its bounds allow
};

// Every field with the candidates its bounds allow; the fixed fields, which no candidate fits, are left out.
inline const std::vector<FieldChoice>& field_choices() {
    static const std::vector<FieldChoice> choices = [] {
        std::vector<FieldChoice> found;
        const State s;
        for_each_field(s, [&found](const char* name, const auto& field, auto) {
            FieldChoice choice{name, ValueCount<std::decay_t<decltype(field)>>::value, {}};
            for (const std::string& value : candidate_values) {
                std::string line = name;
                for (std::size_t n = 0; n < choice.count; ++n) line += " " + value;
                State scratch;
                try {
                    set_field(scratch, line);
                } catch (const FieldError&) {
                    continue;
                }
                if (!field_out_of_bounds(scratch, name)) choice.allowed.push_back(value);
            }
            if (!choice.allowed.empty()) found.push_back(choice);
        });
        return found;
    }();
    return choices;
}

// "name values...": one value for the whole field, a value each, or a run of one value and then another.
template <typename Pick>
std::string in_bound_field_line(Pick& pick) {
    const std::vector<FieldChoice>& choices = field_choices();
    const FieldChoice& field = choices[pick(static_cast<int>(choices.size()))];
    const auto value = [&field, &pick] { return field.allowed[pick(static_cast<int>(field.allowed.size()))]; };
    const int shape = pick(3);
    const std::size_t run = static_cast<std::size_t>(pick(static_cast<int>(field.count)));
    const std::string first = value();
    const std::string second = value();
    std::string line = field.name;
    for (std::size_t n = 0; n < field.count; ++n) {
        line += " " + (shape == 0 ? first : shape == 1 ? value() : n < run ? first : second);
    }
    return line;
}

// A whole replay: round, seed, start lines (half of them playing the board as the lines leave it rather
// than building the round), and up to 330 frames of pointer moves, clicks, keys and main menus with changes.
// `pick(n)` gives a number from 0 to n - 1.
template <typename Pick>
std::string in_bound_replay(Pick& pick) {
    std::string text = "bublarium-replay 1\nprogram 1.0.0\nround " + std::to_string(1 + pick(round_count)) +
                       "\npack builtin\nseed " + std::to_string(pick(1000)) +
                       "\ndate 2026-12-17 10:31:05\ntitle bublarium\n";
    if (pick(2) == 0) text += "start pierwszy 0\nstart koniec_gry 0\n";
    for (int lines = pick(12); lines > 0; --lines) text += "start " + in_bound_field_line(pick) + "\n";
    const int frames = 30 + pick(300);
    text += "frames " + std::to_string(frames) + "\nresult przerwana\nfingerprint 0000000000000000\ninputs\n";
    for (int frame = 0; frame < frames; ++frame) {
        if (pick(8) != 0) continue;
        const std::string at = std::to_string(frame) + " ";
        switch (pick(6)) {
            case 0:
                text += at + "mouse " + std::to_string(pick(400) - 25) + " " + std::to_string(pick(400) - 25);
                break;
            case 1: text += at + "press"; break;
            case 2: text += at + "key Enter"; break;
            case 3: text += at + "key Space"; break;
            case 4: text += at + "key P"; break;
            default:
                text += at + "key Escape\n" + at + "menu";
                for (int changes = pick(3); changes > 0; --changes) {
                    text += "\n" + at + "changed " + in_bound_field_line(pick);
                }
                break;
        }
        text += "\n";
    }
    return text + "end\n";
}

}  // namespace bublarium::testing
