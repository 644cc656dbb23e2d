#include "tools/sim/trace.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

#include "ground/state.hpp"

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

    // As "%.9g" prints it, which reads back as the same float; to_chars is several times faster than printf.
    void number(float value) {
        char text[32];
        const auto result =
            std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 9);
        out_.append(text, result.ptr);
    }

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

    void floats(const std::array<float, 10>& values) {
        out_ += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out_ += ',';
            number(values[i]);
        }
        out_ += ']';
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
    line.raw(',');
    line.number(s.x[i]);
    line.raw(',');
    line.number(s.y[i]);
    line.raw(',');
    line.boolean(s.kula[i]);
    for (const int value : {s.z[i], s.laczenie[i], s.parowanie[i], s.specjal[i], s.kolor[i]}) {
        line.raw(',');
        line.number(static_cast<long long>(value));
    }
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

}  // namespace

void append_trace_line(std::string& out, long long frame, const std::string& title, const State& s) {
    JsonLine line(out);
    line.key("frame").number(frame);
    line.key("title").text(title);
    const std::pair<const char*, long long> counters[] = {
        {"k", s.k},
        {"score", s.score},
        {"bonus", s.bonus},
        {"kul_do_opadania", s.kul_do_opadania},
        {"kule_reg", s.kule_reg},
        {"poz_belki", s.poz_belki},
        {"points", s.points},
        {"liczba_kolorow", s.liczba_kolorow},
        {"c", s.c},
        {"bezczynny", s.bezczynny},
        {"bezczynny_wygrana", s.bezczynny_wygrana},
        {"bezczynny_przegrana", s.bezczynny_przegrana},
        {"wyj_e", s.wyj_e},
    };
    for (const auto& [name, value] : counters) line.key(name).number(value);
    const std::pair<const char*, float> reals[] = {
        {"belka_y", s.belka_y}, {"ruchx", s.ruchx}, {"ruchy", s.ruchy}, {"czas", s.czas}, {"stan", s.stan},
    };
    for (const auto& [name, value] : reals) line.key(name).number(value);
    const std::pair<const char*, bool> flags[] = {
        {"ruch", s.ruch},
        {"kolizja", s.kolizja},
        {"animacja", s.animacja},
        {"przenikanie", s.przenikanie},
        {"opuszczanie", s.opuszczanie},
        {"aktualizacja_parowania", s.aktualizacja_parowania},
        {"koniec_gry", s.koniec_gry},
        {"wygrana", s.wygrana},
        {"przegrana", s.przegrana},
        {"wygrana_potwierdzenie", s.wygrana_potwierdzenie},
        {"przegrana_potwierdzenie", s.przegrana_potwierdzenie},
        {"pause", s.pause},
        {"kontynuacja", s.kontynuacja},
    };
    for (const auto& [name, value] : flags) line.key(name).boolean(value);
    line.key("pozx").floats(s.pozx);
    line.key("pozy").floats(s.pozy);
    line.key("slots");
    slots(line, s);
    line.end();
}

}  // namespace bublarium::sim
