#include "tests/regression/regression_case.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "game/frame.hpp"
#include "game/start_round.hpp"
#include "ground/random.hpp"
#include "ground/state_fields.hpp"
#include "tools/sim/sim_host.hpp"

namespace bublarium::regression {
namespace {

// The simulator's host with the game's prints kept, so that a changed dump or message shows as a difference.
class CaseHost : public sim::SimHost {
public:
    using SimHost::SimHost;
    std::ostream& console() override { return printed_; }
    std::string printed() const { return printed_.str(); }

private:
    std::ostringstream printed_;
};

std::string hash_text(const void* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 16777619u;
    }
    char text[16];
    std::snprintf(text, sizeof text, "#%08" PRIx32, hash);
    return text;
}

template <typename T>
std::string value_text(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        return text;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else {
        return hash_text(value.data(), sizeof(value[0]) * value.size());
    }
}

Checkpoint checkpoint(long long frame, const State& s, const std::string& printed) {
    Checkpoint point;
    point.frame = frame;
    for_each_field(s, [&point](const char* name, const auto& field, auto) { point.fields[name] = value_text(field); });
    point.fields["printed"] = hash_text(printed.data(), printed.size());
    return point;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Case read_case(const std::string& folder) {
    const std::string path = folder + "/case.txt";
    std::istringstream in(read_file(path));
    Case c;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key;
        long long value = 0;
        if (!(words >> key >> value))
            throw std::runtime_error(path + ":" + std::to_string(number) + ": not 'name number'");
        if (key == "round") {
            c.round = static_cast<int>(value);
        } else if (key == "seed") {
            c.seed = static_cast<unsigned int>(value);
        } else if (key == "frames") {
            c.frames = value;
        } else {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": unknown setting '" + key + "'");
        }
    }
    if (c.round < 1 || c.round > round_count)
        throw std::runtime_error(path + ": round outside 1.." + std::to_string(round_count));
    c.script = read_script(folder + "/script.txt");
    return c;
}

std::vector<Checkpoint> play_case(const Case& c) {
    seed_random(c.seed);
    State state = started_round(c.round);
    CaseHost host(c.script);
    std::vector<Checkpoint> points;
    for (long long f = 0; f < c.frames && !round_menu_due(state); ++f) {
        frame(state, host, host.take_input(f));
        const bool last = !host.window_open() || f + 1 == c.frames || round_menu_due(state);
        if (f % checkpoint_every == 0 || last) {
            points.push_back(checkpoint(f, state, host.printed()));
        }
        if (!host.window_open()) break;
    }
    return points;
}

std::string checkpoints_text(const std::vector<Checkpoint>& checkpoints) {
    std::string text;
    const Checkpoint* before = nullptr;
    for (const Checkpoint& point : checkpoints) {
        text += "frame " + std::to_string(point.frame);
        for (const auto& [name, value] : point.fields) {
            if (before == nullptr || before->fields.at(name) != value) {
                text += " " + name + "=" + value;
            }
        }
        text += "\n";
        before = &point;
    }
    return text;
}

std::vector<Checkpoint> parse_checkpoints(const std::string& text, const std::string& name) {
    std::vector<Checkpoint> points;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string word;
        Checkpoint point;
        if (!(words >> word >> point.frame) || word != "frame") {
            throw std::runtime_error(name + ":" + std::to_string(number) + ": not a checkpoint line");
        }
        if (!points.empty()) point.fields = points.back().fields;
        while (words >> word) {
            const auto equals = word.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error(name + ":" + std::to_string(number) + ": '" + word + "' is not name=value");
            point.fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
        points.push_back(std::move(point));
    }
    return points;
}

std::string first_difference(const std::vector<Checkpoint>& expected, const std::vector<Checkpoint>& actual) {
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        const Checkpoint& want = expected[i];
        const Checkpoint& got = actual[i];
        if (want.frame != got.frame) {
            return "checkpoint " + std::to_string(i) + ": frame " + std::to_string(got.frame) + " where frame " +
                   std::to_string(want.frame) + " was expected";
        }
        for (const auto& [name, value] : want.fields) {
            const auto found = got.fields.find(name);
            const std::string got_value = found == got.fields.end() ? "(missing)" : found->second;
            if (got_value != value) {
                return "frame " + std::to_string(want.frame) + ", field " + name + ": expected " + value + ", got " +
                       got_value;
            }
        }
        for (const auto& [name, value] : got.fields) {
            if (want.fields.count(name) == 0)
                return "frame " + std::to_string(got.frame) + ", field " + name + " is new: " + value;
        }
    }
    if (expected.size() != actual.size()) {
        return "the game ran to " + std::to_string(actual.size()) + " checkpoints where " +
               std::to_string(expected.size()) + " were expected";
    }
    return "";
}

}  // namespace bublarium::regression
