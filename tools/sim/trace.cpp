#include "tools/sim/trace.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <type_traits>

#include "game/frame_cues.hpp"
#include "ground/number_text.hpp"
#include "ground/state.hpp"
#include "ground/state_fields.hpp"

namespace bublarium::sim {
namespace {

// Writes JSON text straight into the line: the trace is written every frame, so no streams.
class JsonLine {
public:
    explicit JsonLine(std::string& out) : out_(out) {}

    JsonLine& key(const char* name) {
        out_ += first_ ? "{\"" : ",\"";
        out_ += name;
        out_ += "\":";
        first_ = false;
        return *this;
    }

    void number(long long value) {
        char text[24];
        const auto result = std::to_chars(text, text + sizeof text, value);
        out_.append(text, result.ptr);
    }

    // As "%.9g" prints it, which reads back as the same float.
    void number(float value) { append_float_text(out_, value); }

    void boolean(bool value) { out_ += value ? "true" : "false"; }

    void text(const std::string& value) {
        out_ += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
    }

    // A field of the state: a number, a boolean, or an array of them.
    template <typename T>
    void value(const T& field) {
        if constexpr (std::is_same_v<T, bool>) {
            boolean(field);
        } else if constexpr (std::is_same_v<T, float>) {
            number(field);
        } else if constexpr (std::is_integral_v<T>) {
            number(static_cast<long long>(field));
        } else {
            out_ += '[';
            for (std::size_t i = 0; i < field.size(); ++i) {
                if (i > 0) out_ += ',';
                value(field[i]);
            }
            out_ += ']';
        }
    }

    void raw(char c) { out_ += c; }

    void end() { out_ += "}\n"; }

private:
    std::string& out_;
    bool first_ = true;
};

void slot(JsonLine& line, const State& s, int i) {
    line.raw('[');
    line.number(static_cast<long long>(i));
    for_each_slot_field(s, [&line, i](const char*, const auto& column) {
        line.raw(',');
        line.value(column[i]);
    });
    line.raw(']');
}

// The board, the loaded and the next ball, then the shot; the queue behind them holds only colours.
void slots(JsonLine& line, const State& s) {
    line.raw('[');
    const int last = std::min(s.k + 1, shot_slot - 1);
    for (int i = 1; i <= last; ++i) {
        slot(line, s, i);
        line.raw(',');
    }
    slot(line, s, shot_slot);
    line.raw(']');
}

// An object of the cues that happened, by name with their counts: `{}` in a quiet frame.
void cue_counts(std::string& out, const FrameCues& cues) {
    JsonLine counts(out);
    bool any = false;
    for (std::size_t i = 0; i < cue_count; ++i) {
        if (cues.counts[i] != 0) {
            counts.key(cue_names[i]).number(static_cast<long long>(cues.counts[i]));
            any = true;
        }
    }
    out += any ? "}" : "{}";
}

}  // namespace

void append_trace_line(std::string& out, long long frame, const std::string& title, const State& s,
                       const FrameCues* cues) {
    JsonLine line(out);
    line.key("frame").number(frame);
    line.key("title").text(title);
    for_each_field(s, [&line](const char* name, const auto& field, auto shown) {
        if constexpr (std::is_same_v<decltype(shown), Traced>) {
            line.key(name).value(field);
        }
    });
    line.key("slots");
    slots(line, s);
    if (cues != nullptr) {
        line.key("cues");
        cue_counts(out, *cues);
    }
    line.end();
}

}  // namespace bublarium::sim
