/*
 * Plays a replay again through the frame loop while recording it anew, and takes the whole state
 * as text at checkpoint frames and after the last frame. A CaseHost relays each main menu first to
 * the ReplayRun and then to the RoundRecorder. views_text writes views as lines that carry only
 * changed fields. parse_views reads them back by carrying each line's fields into the next, and
 * first_difference compares two lists of views.
 */
#include "tests/regression/regression_case.hpp"

#include <cinttypes>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "game/frame.hpp"
#include "ground/state.hpp"
#include "ground/state_fields.hpp"
#include "ground/state_fingerprint.hpp"
#include "history/round_recorder.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::regression {
namespace {

// The replay's host with the game's prints kept, so that a changed dump or message shows as a difference;
// a main menu makes the changes recorded for it, and they are recorded anew.
class CaseHost : public kit::HeadlessHost {
public:
    CaseHost(ReplayRun& run, RoundRecorder& recorder) : run_(run), recorder_(recorder) {}
    void main_menu(State& s) override {
        // Copied before the run applies the menu, so the recorder receives the state both before
        // and after it.
        const State before = s;
        run_.main_menu(s);
        recorder_.add_menu(before, s);
    }

private:
    ReplayRun& run_;
    RoundRecorder& recorder_;
};

// Prints the fingerprint as '#' and sixteen zero-padded hex digits, 17 characters that fit the
// 24-byte buffer.
template <typename T>
std::string fingerprint_text(const T& values) {
    Fingerprint fingerprint;
    for (const auto& value : values) fingerprint.add(value);
    char text[24];
    std::snprintf(text, sizeof text, "#%016" PRIx64, fingerprint.value());
    return text;
}

template <typename T>
std::string value_text(const T& value) {
    // Nine significant digits tell every float apart: 0.1f prints as 0.100000001.
    if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        return text;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else {
        // Arrays and other non-arithmetic fields become their fingerprint.
        return fingerprint_text(value);
    }
}

FieldView field_view(long long frame, const State& s, const std::string& printed) {
    FieldView view;
    view.frame = frame;
    for_each_field(s, [&view](const char* name, const auto& field, auto) { view.fields[name] = value_text(field); });
    // Fingerprinting everything printed so far lets a changed message at any earlier frame show at
    // the next view.
    view.fields["printed"] = fingerprint_text(printed);
    return view;
}

}  // namespace

CasePlay play_case(const Replay& replay) {
    State state;
    ReplayRun run(replay, state);
    Replay header = replay;
    // Emptied so that the recorder fills inputs, menus and checkpoints from this play alone.
    header.inputs.clear();
    header.menus.clear();
    header.checkpoints.clear();
    RoundRecorder recorder(header, state);
    CaseHost host(run, recorder);
    host.set_title(replay.title);
    CasePlay play;
    while (!run.over(host)) {
        const long long f = run.next_frame();
        const FrameInput input = run.take_input();
        recorder.add_input(input);
        frame(state, host, input);
        run.end_frame();
        recorder.end_frame(state);
        // With a checkpoint every 60 frames, a run ending at frame 130 gets views at the multiples
        // of 60 and at 130.
        if (f % checkpoint_every == 0 || run.over(host)) {
            play.views.push_back(field_view(f, state, host.printed().str()));
        }
    }
    play.verdict = run.verdict();
    play.recorded = recorder.replay();
    return play;
}

std::string views_text(const std::vector<FieldView>& views) {
    std::string text;
    const FieldView* before = nullptr;
    for (const FieldView& point : views) {
        text += "frame " + std::to_string(point.frame);
        for (const auto& [name, value] : point.fields) {
            // The first view lists every field and later ones only the changed fields, as in
            // 'frame 0 a=1 b=2' followed by 'frame 60 b=3'.
            if (before == nullptr || before->fields.at(name) != value) {
                text += " " + name + "=" + value;
            }
        }
        text += "\n";
        before = &point;
    }
    return text;
}

std::vector<FieldView> parse_views(const std::string& text, const std::string& name) {
    std::vector<FieldView> points;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string word;
        FieldView point;
        if (!(words >> word >> point.frame) || word != "frame") {
            throw std::runtime_error(name + ":" + std::to_string(number) + ": not a checkpoint line");
        }
        // Fields absent from a line keep the previous line's values, which undoes views_text; a
        // blank line already fails the check above.
        if (!points.empty()) point.fields = points.back().fields;
        while (words >> word) {
            const auto equals = word.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error(name + ":" + std::to_string(number) + ": '" + word + "' is not name=value");
            // Only the first '=' splits, so a value may itself hold '='.
            point.fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
        points.push_back(std::move(point));
    }
    return points;
}

std::string first_difference(const std::vector<FieldView>& expected, const std::vector<FieldView>& actual) {
    // Views are compared pairwise up to the shorter list, and a difference in count is reported
    // only when every shared view agrees.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        const FieldView& want = expected[i];
        const FieldView& got = actual[i];
        if (want.frame != got.frame) {
            return "view " + std::to_string(i) + ": frame " + std::to_string(got.frame) + " where frame " +
                   std::to_string(want.frame) + " was expected";
        }
        for (const auto& [name, value] : want.fields) {
            const auto found = got.fields.find(name);
            // A field that is expected but absent reads as (missing) in the message.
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
        return "the game ran to " + std::to_string(actual.size()) + " checkpoint views where " +
               std::to_string(expected.size()) + " were expected";
    }
    return "";
}

}  // namespace bublarium::regression
