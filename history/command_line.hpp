// Each program's options as one table: CLI11 reads the command line from it and prints --help from it,
// and every program answers --version. A wrong argument ends the program with one line on standard
// error and exit status 2.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "ground/number_text.hpp"

namespace bublarium {

// The exit status of a program given arguments it cannot take.
constexpr int usage_status = 2;

// A value an option or a word cannot take; the message names the option.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes an option's value, raising UsageError for one it cannot.
using ValueReader = std::function<void(const std::string& value)>;

// A row of a table: an option with one value (shown as `value_name` in the help); the last one given counts.
// An empty value is refused: no option of these programs has a meaning for it.
CLI::Option* add_value(CLI::App& table, const std::string& names, const std::string& value_name,
                       const std::string& help, ValueReader read);
// A row of a table: a switch without a value.
CLI::Option* add_switch(CLI::App& table, const std::string& names, bool& on, const std::string& help);
// A row of a table: a word without an option name, taken in its place among the words. A required word
// left out is named by its help ("the pack file is missing"); an empty one is refused.
CLI::Option* add_word(CLI::App& table, const std::string& name, const std::string& help, ValueReader read);

// An option's help with its default: "HELP (default VALUE)".
std::string with_default(const std::string& help, const std::string& value);

// A whole number given to `option`: digits only (a '-' for a signed Number), nothing else.
template <typename Number>
Number whole_number(const std::string& option, const std::string& text) {
    Number value{};
    if (!read_whole_number(text, value)) throw UsageError(option + " needs a whole number, not '" + text + "'");
    return value;
}

// A whole number given to `option` from `lowest` to `highest`: every count a program takes has a ceiling,
// so that no argument makes it work, fork or allocate without end.
template <typename Number>
Number whole_number_in(const std::string& option, const std::string& text, Number lowest, Number highest) {
    const Number value = whole_number<Number>(option, text);
    if (value < lowest || value > highest) {
        throw UsageError(option + " needs a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest) + ", not '" + text + "'");
    }
    return value;
}

// A program's table, with --help and --version in its first rows.
class ProgramOptions {
public:
    // `program` names the program in its messages; `about` follows the usage line in --help.
    ProgramOptions(const std::string& program, const std::string& about);

    CLI::App& table() { return table_; }

    // Reads the command line. The exit status when the program ends here (0 after --help or --version,
    // 2 after one line saying what is wrong); nothing when it goes on.
    std::optional<int> read(int argc, char** argv);

    // The options given, by their first name, in the order they stand on the command line.
    std::vector<std::string> given_in_order() const;

    // "usage: PROGRAM [--help] [--version] ...", from the table.
    std::string usage() const;

private:
    void read_or_throw(int argc, char** argv);
    // What a table says of a required option or word that is missing.
    std::string missing(const std::string& name) const;

    std::string program_;
    CLI::App table_;
};

}  // namespace bublarium
