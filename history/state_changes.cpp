/*
 * Turns the differences between two States into "name value..." lines and reads such lines back,
 * both by walking the field list of for_each_field. changed_fields compares like-named fields and
 * writes the changed ones through field_line and write_value. set_field finds the named field and
 * parses its words with read_field and read_value. The two sides share one format per type, so a
 * written line reads back to the same bits: booleans as 0 or 1, floats through the number text
 * helpers, the rest as whole numbers.
 */
#include "history/state_changes.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <sstream>
#include <type_traits>

#include "ground/number_text.hpp"
#include "ground/state.hpp"
#include "ground/state_fields.hpp"

namespace bublarium {
namespace {

// std::array fields are written and read value by value, other fields as one value.
template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <typename T>
void write_value(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? " 1" : " 0";
    } else if constexpr (std::is_same_v<T, float>) {
        out += ' ';
        append_float_text(out, value);
    } else {
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value);
        out += ' ';
        out.append(text, result.ptr);
    }
}

template <typename T>
bool read_value(const std::string& word, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        // Only "0" or "1"; "true" or "2" is refused and the caller throws.
        if (word != "0" && word != "1") return false;
        value = word == "1";
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        const std::optional<float> number = float_from_text(word);
        if (!number) return false;
        value = *number;
        return true;
    } else {
        return read_whole_number(word, value);
    }
}

template <typename T>
std::string field_line(const char* name, const T& field) {
    std::string line = name;
    if constexpr (IsArray<T>::value) {
        for (const auto& value : field) write_value(line, value);
    } else {
        write_value(line, field);
    }
    return line;
}

template <typename T>
bool same_bits(const T& a, const T& b) {
    // Comparing bits makes 0.0 and -0.0 differ and a NaN equal to the same NaN, where == would say
    // the opposite.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
void read_field(T& field, std::istringstream& words, const std::string& name) {
    // The number of words the field takes: the array's size, or 1.
    constexpr std::size_t count = [] {
        if constexpr (IsArray<T>::value) {
            return std::tuple_size_v<T>;
        } else {
            return std::size_t{1};
        }
    }();
    // Words go into a copy, assigned only at the end, so a line failing half way, such as a bad
    // second value of a two-value array, leaves the state unchanged.
    T value = field;
    for (std::size_t i = 0; i < count; ++i) {
        std::string word;
        if (!(words >> word)) {
            throw FieldError(name + " needs " + std::to_string(count) + (count == 1 ? " value" : " values"));
        }
        bool read = false;
        if constexpr (IsArray<T>::value) {
            read = read_value(word, value[i]);
        } else {
            read = read_value(word, value);
        }
        if (!read) throw FieldError(name + " cannot hold '" + word + "'");
    }
    std::string extra;
    // A word past the count is refused: "name 1 0" for a bool throws "name holds 1, not more:
    // '0'".
    if (words >> extra) throw FieldError(name + " holds " + std::to_string(count) + ", not more: '" + extra + "'");
    field = value;
}

}  // namespace

std::vector<std::string> changed_fields(const State& from, const State& to, FieldSet fields) {
    std::vector<std::string> lines;
    for_each_field(to, [&](const char* name, const auto& field, auto shown) {
        if (fields == FieldSet::without_slots && std::is_same_v<decltype(shown), SlotColumn>) return;
        // The inner walk finds the field of the same name in `from`; the type check lets only
        // fields of one type be compared, and the lines follow the order of `to`'s walk.
        for_each_field(from, [&](const char* other_name, const auto& other, auto) {
            if constexpr (std::is_same_v<decltype(other), decltype(field)>) {
                if (std::strcmp(name, other_name) == 0 && !same_bits(field, other)) {
                    lines.push_back(field_line(name, field));
                }
            }
        });
    });
    return lines;
}

void set_field(State& s, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    bool found = false;
    for_each_field(s, [&](const char* field_name, auto& field, auto) {
        // Only the first field with the name is read; later ones are passed over.
        if (!found && name == field_name) {
            read_field(field, words, name);
            found = true;
        }
    });
    if (!found) throw FieldError("no field of the game is called '" + name + "'");
}

}  // namespace bublarium
