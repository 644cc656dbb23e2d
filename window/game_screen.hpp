// What the game's frames are drawn with, on the game window or on an off-screen surface: the files
// from pliki/, the HUD texts, the fixed drawables and the ball painter.
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "window/assets.hpp"
#include "window/ball_shapes.hpp"
#include "window/hud_texts.hpp"
#include "window/scene.hpp"
#include "window/scene_objects.hpp"
#include "window/settled_background.hpp"

namespace bublarium {

struct State;
struct BallShape;

class GameScreen {
public:
    // Places the cannon of `s` for the field's width, loads the files and makes the drawables. The
    // surface's view shows the field in its own 350x350 coordinates, whatever the surface's size.
    GameScreen(sf::RenderTarget& surface, State& s);
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // `new_record`: the round won in `s` sets a record, said with the win; the line of what a click does
    // only when the game `plays_on` (a replay does not).
    void draw_scene(const State& s, bool new_record = false, bool plays_on = true);
    // The aiming help over the scene of `s`, under its balls.
    void draw_aim_help(const State& s);
    void draw_ball(const BallShape& shape);
    // Draws the balls queued since the scene, then the scene's messages over them; the surface is
    // shown by its owner.
    void flush_balls();
    // Loads the pictures again when the surface now shows the field at another scale, as after F11.
    void follow_scale();

private:
    sf::RenderTarget& surface_;
    Assets assets_;
    HudTexts texts_;
    SceneObjects scene_;
    SettledBackground background_;
    Messages messages_;
    BallPainter balls_;
};

}  // namespace bublarium
