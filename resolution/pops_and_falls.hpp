// The per-ball animation steps of the ball pass: popping, sinking after a loss, and falling out.
#pragma once

namespace bublarium {

struct State;
struct BallShape;

void pop_step(State& s, int i, BallShape& shape);
void sinking_step(State& s, int i);
void fall_step(State& s, int i, BallShape& shape);

// The height of a ball rolling along the bottom, bobbing on the shared clock `czas`.
float rolling_height(float czas);

}  // namespace bublarium
