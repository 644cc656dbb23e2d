// The scene pass: everything of a frame but the balls, drawn from the game state; and the messages
// drawn over the balls.
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

namespace bublarium {

struct State;
struct SceneObjects;
struct HudTexts;
class SettledBackground;

void draw_scene(sf::RenderTarget& okno, SceneObjects& scene, SettledBackground& background, HudTexts& texts,
                const State& s);

// Which messages a frame shows over its balls, taken when its scene is drawn.
struct Messages {
    bool pauza = false;
    bool gameover = false;
    bool win = false;
    bool dalej = false;
    bool nowy_rekord = false;  // with the win: it sets a record
};

Messages messages_of(const State& s);
void draw_messages(sf::RenderTarget& okno, const HudTexts& texts, const Messages& messages);

}  // namespace bublarium
