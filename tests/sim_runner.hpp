// Runs the built bublarium-sim in a temporary folder and reads back what it wrote, for tests of the whole program.
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/temp_folder.hpp"

namespace bublarium::testing {

struct SimRun {
    int status = -1;  // the exit status, -1 when the program did not exit normally
    std::string out;
    std::string err;
    std::vector<std::string> trace;  // the trace's lines, one JSON object each
};

inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string shell_word(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs the simulator with `args`. A script text, when given, goes to a file passed with --script. The trace
// goes to a file that is read back, unless `args` name a trace themselves.
inline SimRun run_sim(std::vector<std::string> args, const std::optional<std::string>& script = std::nullopt) {
    const TempFolder folder;
    const std::filesystem::path trace = folder.path() / "trace.jsonl";
    bool own_trace = false;
    for (const std::string& arg : args) own_trace = own_trace || arg == "--trace";
    // Given first, so that `args` end the command line as written.
    if (!own_trace) args.insert(args.begin(), {"--trace", trace.string()});
    if (script) {
        const std::filesystem::path script_file = folder.path() / "script.txt";
        std::ofstream(script_file) << *script;
        args.insert(args.begin(), {"--script", script_file.string()});
    }

    std::string command = shell_word(BUBLARIUM_SIM);
    for (const std::string& arg : args) command += " " + shell_word(arg);
    command +=
        " >" + shell_word((folder.path() / "out").string()) + " 2>" + shell_word((folder.path() / "err").string());
    const int result = std::system(command.c_str());

    SimRun run;
    run.status = result != -1 && WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    run.out = file_text(folder.path() / "out");
    run.err = file_text(folder.path() / "err");
    std::istringstream lines(file_text(trace));
    for (std::string line; std::getline(lines, line);) run.trace.push_back(line);
    return run;
}

// The text of the value of a top-level field of a flat JSON object: a number, true or false, a string with its
// quotes, or a whole array. Empty when the field is missing.
inline std::string json_field(const std::string& object, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    std::size_t start = std::string::npos;
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < object.size(); ++i) {
        const char c = object[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (start != std::string::npos && depth == 1 && (c == ',' || c == '}')) {
            return object.substr(start, i - start);
        }
        if (c == '"' && depth == 1 && start == std::string::npos && object.compare(i, key.size(), key) == 0) {
            start = i + key.size();
            i = start - 1;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return {};
}

// A string field's text without its quotes (the trace's strings need no escapes).
inline std::string json_text(const std::string& object, const std::string& name) {
    const std::string value = json_field(object, name);
    return value.size() >= 2 ? value.substr(1, value.size() - 2) : value;
}

inline long long json_int(const std::string& object, const std::string& name) {
    return std::stoll(json_field(object, name));
}

// The simulator refused what it was given: status 2 and one line on standard error naming `names`,
// nothing on standard output, not a frame run.
inline void expect_refused(const SimRun& run, const std::string& names) {
    SCOPED_TRACE(run.err);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(names), std::string::npos);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_EQ(run.err.back(), '\n');
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.trace.empty()) << "nothing may run";
}

}  // namespace bublarium::testing
