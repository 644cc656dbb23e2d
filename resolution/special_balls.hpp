// Special kinds: their changes inside a landing, the pass-through knock-off and the question shot's colour.
#pragma once

namespace bublarium {

struct State;

// The balls next to the new ball in slot k thaw, crack, hatch, wake or take its colour.
void kind_changes(State& s);
// Kinds converted in this landing become plain.
void kind_cleanup(State& s);
// A pass-through shot knocks loose every ball it touches.
void knock_off(State& s);
void question_colour(State& s);
// Rewards of a ball that starts to pop or leaves the window.
void pay_kind_reward(State& s, int i);

}  // namespace bublarium
