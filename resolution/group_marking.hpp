// The pair marks `parowanie`: refresh after a landing, re-pair, group test and flood inside a landing.
#pragma once

namespace bublarium {

struct State;

void mark_refresh(State& s);
void landing_repair(State& s);
void group_test(State& s);
void group_flood(State& s);

}  // namespace bublarium
