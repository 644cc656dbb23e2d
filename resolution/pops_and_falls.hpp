// The per-ball animation steps of the ball pass: popping, sinking after a loss, and falling out.
#pragma once

namespace bublarium {

struct State;
struct BallShape;

void pop_step(State& s, int i, BallShape& shape);
void sinking_step(State& s, int i);
void fall_step(State& s, int i, BallShape& shape);

}  // namespace bublarium
