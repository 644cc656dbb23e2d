#include "history/command_line.hpp"

#include <iostream>
#include <memory>

#include "history/program_version.hpp"

namespace bublarium {
namespace {

// The width of the names column of --help.
constexpr std::size_t help_names_width = 24;

// The long name of a row named "-o" or "--rounds" or "-r,--rounds", as its messages name it.
std::string first_name(const std::string& names) {
    const std::size_t comma = names.rfind(',');
    return comma == std::string::npos ? names : names.substr(comma + 1);
}

ValueReader refusing_empty(const std::string& name, ValueReader read) {
    return [name, read = std::move(read)](const std::string& value) {
        if (value.empty()) throw UsageError(name + " needs a value, not an empty one");
        read(value);
    };
}

// An option as the usage line shows it: "--scale N", "--mute", a word's own name.
std::string option_usage(const CLI::Option& option) {
    if (option.get_positional()) {
        const std::string word = option.get_name(true, false);
        return option.get_required() ? word : "[" + word + "]";
    }
    std::string text = option.get_name();
    // A switch has no value to name.
    if (!option.get_type_name().empty()) text += " " + option.get_type_name();
    return option.get_required() ? text : "[" + text + "]";
}

// A table's options and words, and its commands, in the order of the table.
std::string table_usage(const CLI::App& table) {
    std::string text = table.get_name();
    for (const CLI::Option* option : table.get_options()) text += " " + option_usage(*option);
    const std::vector<const CLI::App*> commands = table.get_subcommands({});
    if (!commands.empty()) text += " COMMAND";
    return text;
}

// --help: the usage line first, then what the program does, its words, its options and its commands, each
// command with its own usage.
class HelpLayout : public CLI::Formatter {
public:
    HelpLayout() { column_width(help_names_width); }

    std::string make_help(const CLI::App* table, std::string, CLI::AppFormatMode mode) const override {
        if (mode == CLI::AppFormatMode::Sub) return make_expanded(table);
        return make_usage(table, "") + make_description(table) + make_positionals(table) + make_groups(table, mode) +
               make_subcommands(table, mode) + make_footer(table);
    }

    std::string make_usage(const CLI::App* table, std::string) const override {
        return "usage: " + table_usage(*table) + "\n\n";
    }

    // An option's value, as the usage line names it; whether it is needed the usage line shows too.
    std::string make_option_opts(const CLI::Option* option) const override {
        const std::string value = option->get_type_name();
        return option->get_positional() || value.empty() ? "" : " " + value;
    }

    std::string make_subcommand(const CLI::App* command) const override {
        std::string usage = command->get_name();
        for (const CLI::Option* option : command->get_options()) {
            if (option->get_name() != "--help") usage += " " + option_usage(*option);
        }
        std::ostringstream out;
        CLI::detail::format_help(out, usage, command->get_description(), column_width_);
        return out.str();
    }
};

// The option CLI11 names at the start of a message ("--round: 1 required N missing", "FILE is required").
std::string named_option(const std::string& message, const std::string& end) {
    return message.substr(0, message.find(end));
}

// The option or word of that name in a table or its commands; null when there is none.
const CLI::Option* find_option(const CLI::App& table, const std::string& name) {
    for (const CLI::Option* option : table.get_options()) {
        if (option->get_name(option->get_positional(), false) == name) return option;
    }
    for (const CLI::App* command : table.get_subcommands({})) {
        if (const CLI::Option* option = find_option(*command, name)) return option;
    }
    return nullptr;
}

}  // namespace

CLI::Option* add_value(CLI::App& table, const std::string& names, const std::string& value_name,
                       const std::string& help, ValueReader read) {
    return table.add_option_function<std::string>(names, refusing_empty(first_name(names), std::move(read)), help)
        ->type_name(value_name)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::Option* add_switch(CLI::App& table, const std::string& names, bool& on, const std::string& help) {
    return table.add_flag(names, on, help)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::Option* add_word(CLI::App& table, const std::string& name, const std::string& help, ValueReader read) {
    return table.add_option_function<std::string>(name, refusing_empty(name, std::move(read)), help)->type_name("");
}

ProgramOptions::ProgramOptions(const std::string& program, const std::string& about)
    : program_(program), table_(about, program) {
    table_.formatter(std::make_shared<HelpLayout>());
    table_.set_help_flag("-h,--help", "print this help and end");
    table_.set_version_flag("--version", program + " " + program_version, "print the version and end");
    // Left over words are refused here, each with the program's own message.
    table_.allow_extras();
}

std::optional<int> ProgramOptions::read(int argc, char** argv) {
    try {
        read_or_throw(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        std::cout << table_.help();
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << '\n';
    } catch (const CLI::ArgumentMismatch& error) {
        std::cerr << program_ << ": " << named_option(error.what(), ":") << " needs a value\n";
        return usage_status;
    } catch (const CLI::RequiredError& error) {
        std::cerr << program_ << ": " << missing(named_option(error.what(), " is required")) << '\n';
        return usage_status;
    } catch (const CLI::ParseError& error) {
        std::cerr << program_ << ": " << error.what() << '\n';
        return usage_status;
    } catch (const UsageError& error) {
        std::cerr << program_ << ": " << error.what() << '\n';
        return usage_status;
    }
    return 0;
}

void ProgramOptions::read_or_throw(int argc, char** argv) {
    table_.parse(argc, argv);
    const std::vector<std::string> left = table_.remaining(true);
    if (left.empty()) return;
    const std::string& word = left.front();
    const char* what = word.rfind('-', 0) == 0              ? "unknown option"
                       : table_.get_subcommands({}).empty() ? "unexpected argument"
                                                            : "unknown command";
    throw UsageError(std::string(what) + " '" + word + "'; " + usage());
}

std::string with_default(const std::string& help, const std::string& value) {
    return help + " (default " + value + ")";
}

std::string ProgramOptions::missing(const std::string& name) const {
    const CLI::Option* option = find_option(table_, name);
    const bool word = option != nullptr && option->get_positional();
    return (word ? option->get_description() : name) + " is missing";
}

std::vector<std::string> ProgramOptions::given_in_order() const {
    std::vector<std::string> names;
    for (const CLI::Option* option : table_.parse_order()) names.push_back(option->get_name());
    return names;
}

std::string ProgramOptions::usage() const { return "usage: " + table_usage(table_); }

}  // namespace bublarium
