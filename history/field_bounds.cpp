#include "history/field_bounds.hpp"

#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "ground/state_fields.hpp"

namespace bublarium {
namespace {

// Every value is checked rather than only the fields a recording carries: a round built as the round
// menu closed travels whole, so a real recording may carry any field.
//
// What a replay may carry, and why the rules end on it. Each field holds only values a game gives it:
// the codes only those the game sets (no colour 8 or 9, no kind 1 or 5 to 10, no group mark 1), the
// colour count at most the five plain colours, the loaded slot `k` at most the last one whose next slot
// lies below the shot slot. Fields are checked one by one, so a replay may still put together values no
// game holds at once (colour 0 on every hanging ball, a ball at the cannon, a round over with a shot
// loaded); the rules are written to end on any such mix:
// - every scan of the board runs over the slots below `k`, and `k` only grows by a landing or a lost
//   shot, which stop at the last loaded slot, so no scan reads past the slots;
// - the passes of the group marks, the group flood and the connectivity have fixed counts;
// - the aim trace ends: the shot speed is the game's own, the aim is clamped to 25..155 degrees each
//   frame, and each bounce uses up one of its path points;
// - the colour redraws of the round's end stop when no hanging ball has a colour a draw can give, and
//   after a number of draws no game comes near.
// Every other loop of the rules counts up to a fixed number or to `k`.

// Pixels: every position, speed, angle and ceiling height of a game lies well within one window around
// the window; beyond it a float would still count, but no game puts one there.
constexpr double pixel_reach = 2 * window_size;
// Steps of the round wheel: it turns at most one step every few frames, so a game spinning it for
// days stays below this; floats still count its tenths here.
constexpr double wheel_reach = 100000;
// Counters of shots, points and idle frames: far beyond any game, and far enough from the int limit
// that a replay's frames cannot carry one past it.
constexpr double count_reach = 1000000000;
constexpr State new_game{};
constexpr double ball_radius = new_game.r[1];

// The fields the game never changes, the ball radius and the shot speed (the aim trace and the flight
// step by it): a replay may only give them what a new game holds.
struct Fixed {
    std::string_view name;
    bool (*as_new)(const State& s);
};

const std::array fixed{
    Fixed{"r", [](const State& s) { return s.r == new_game.r; }},
    Fixed{"s", [](const State& s) { return s.s == new_game.s; }},
};

struct Bounds {
    std::string_view name;
    double lowest;
    double highest;
    // For the codes: which values between the two the game sets (all of them when null).
    bool (*set_by_game)(int value) = nullptr;
};

bool kind_code(int specjal) {
    switch (specjal < 0 ? -specjal : specjal) {
        case specjal_plain:
        case specjal_target:
        case specjal_pass_through:
        case specjal_question:
        case specjal_egg_two_hits: return specjal >= 0;  // a landing never makes these negative
        case specjal_ice:
        case specjal_egg_one_hit:
        case specjal_sleeping:
        case specjal_universal: return true;
        default: return false;
    }
}

// 0 in the slots no round has coloured yet (the cannon's, and every slot before the first round).
bool colour_code(int kolor) { return kolor <= kolor_sinking || kolor == kolor_question; }

bool group_mark_code(int parowanie) { return parowanie == parowanie_unpaired || parowanie >= parowanie_paired; }

const std::array bounds{
    Bounds{"x", -pixel_reach, pixel_reach},
    Bounds{"y", -pixel_reach, pixel_reach},
    Bounds{"z", 0, ball_radius},
    Bounds{"laczenie", laczenie_unreached, laczenie_retired},
    Bounds{"parowanie", parowanie_unpaired, parowanie_popped, group_mark_code},
    // A kind converted within a landing is held as its negative until the landing's clean-up, and after
    // it on a ball that came loose in that landing.
    Bounds{"specjal", -specjal_universal, specjal_universal, kind_code},
    Bounds{"kolor", 0, kolor_question, colour_code},
    // The loaded slot and the next one above it stay below the shot slot; a round that reaches the last
    // one is lost in that frame.
    Bounds{"k", first_loaded_slot, last_loaded_slot},
    Bounds{"score", 0, count_reach},
    Bounds{"bonus", 0, count_reach},
    Bounds{"kul_do_opadania", -count_reach, count_reach},
    Bounds{"kule_reg", 0, count_reach},
    Bounds{"poz_belki", -pixel_reach, pixel_reach},
    Bounds{"points", 0, count_reach},
    // The colour draws divide by it; rounds draw from the plain colours, and a hanging ball, which has one
    // of them, can raise it no further.
    Bounds{"liczba_kolorow", 1, kolor_cyan},
    // The aim trace counts its path points up to one past the landing point.
    Bounds{"c", 1, guide_landing_point + 1},
    Bounds{"bezczynny", 0, count_reach},
    Bounds{"bezczynny_wygrana", 0, count_reach},
    Bounds{"bezczynny_przegrana", 0, count_reach},
    // 0 before any round, round_count + 1 after the last round was won.
    Bounds{"wyj_e", 0, round_count + 1},
    Bounds{"belka_y", -pixel_reach, pixel_reach},
    Bounds{"ruchx", -pixel_reach, pixel_reach},
    Bounds{"ruchy", -pixel_reach, pixel_reach},
    // The seconds a lost board sinks, counted in twentieths and in the falling balls' steps.
    Bounds{"czas", -pixel_reach, pixel_reach},
    Bounds{"stan", -pixel_reach, pixel_reach},
    Bounds{"pozx", -pixel_reach, pixel_reach},
    Bounds{"pozy", -pixel_reach, pixel_reach},
    Bounds{"szer", 0, window_size},
    Bounds{"pozycjax", -pixel_reach, pixel_reach},
    Bounds{"pozycjay", -pixel_reach, pixel_reach},
    // Degrees of the bounce markers: left wall, ceiling, right wall.
    Bounds{"rotacja", 0, 180},
    Bounds{"menu_start", 0, round_count},
    Bounds{"menu_rotacja", -wheel_reach, wheel_reach},
    Bounds{"menu_pos", -wheel_reach, wheel_reach},
    Bounds{"hud_score", 0, count_reach},
    Bounds{"hud_bonus", 0, count_reach},
    Bounds{"hud_kul_do_opadania", -count_reach, count_reach},
    Bounds{"zderzenie_x", -pixel_reach, pixel_reach},
    Bounds{"zderzenie_y", -pixel_reach, pixel_reach},
};

const Fixed* fixed_of(std::string_view name) {
    for (const Fixed& field : fixed) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

const Bounds* bounds_of(std::string_view name) {
    for (const Bounds& field : bounds) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

template <typename T>
struct Element {
    using type = T;
};
template <typename T, std::size_t N>
struct Element<std::array<T, N>> {
    using type = T;
};

template <typename T>
bool within(const T& field, const Bounds& b) {
    const auto check = [&b](auto value) {
        // Written so that a NaN falls outside too.
        const bool in_range = static_cast<double>(value) >= b.lowest && static_cast<double>(value) <= b.highest;
        return in_range && (b.set_by_game == nullptr || b.set_by_game(static_cast<int>(value)));
    };
    if constexpr (std::is_same_v<T, typename Element<T>::type>) {
        return check(field);
    } else {
        for (const auto& value : field) {
            if (!check(value)) return false;
        }
        return true;
    }
}

std::string number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::optional<std::string> field_out_of_bounds(const State& s, const std::string& name) {
    if (const Fixed* field = fixed_of(name)) {
        if (field->as_new(s)) return std::nullopt;
        return name + " holds other values than the game's own, which never change";
    }
    std::optional<std::string> problem;
    for_each_field(s, [&](const char* field_name, const auto& field, auto) {
        using T = std::decay_t<decltype(field)>;
        if (name != field_name || std::is_same_v<typename Element<T>::type, bool>) return;
        const Bounds* b = bounds_of(name);
        if (b == nullptr) {
            problem = name + " is no field a replay sets";
        } else if (!within(field, *b)) {
            problem = b->set_by_game ? name + " holds a code a game never gives it"
                                     : name + " holds a value outside the " + number(b->lowest) + " to " +
                                           number(b->highest) + " a game gives it";
        }
    });
    return problem;
}

bool field_bounded(const std::string& name) {
    bool bounded = false;
    const State s{};
    for_each_field(s, [&](const char* field_name, const auto& field, auto) {
        using T = std::decay_t<decltype(field)>;
        if (name == field_name) {
            bounded = std::is_same_v<typename Element<T>::type, bool> || bounds_of(name) != nullptr ||
                      fixed_of(name) != nullptr;
        }
    });
    return bounded;
}

}  // namespace bublarium
