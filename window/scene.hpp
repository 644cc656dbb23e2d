// The scene pass: everything of a frame but the balls, drawn from the game state.
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

namespace bublarium {

struct State;
struct SceneObjects;
struct HudTexts;

// `new_record`: the round won in `s` sets a record, said under the win text.
void draw_scene(sf::RenderTarget& okno, SceneObjects& scene, HudTexts& texts, const State& s, bool new_record = false);

}  // namespace bublarium
