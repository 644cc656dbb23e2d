/*
 * Wraps one render target with the pictures, texts and drawables a frame needs. A frame is
 * draw_scene, then optional aim help and draw_ball calls, then flush_balls, which also draws the
 * messages draw_scene worked out.
 */
#include "window/game_screen.hpp"

#include "game/frame.hpp"
#include "ground/geometry.hpp"
#include "window/aim_help_drawing.hpp"
#include "window/scaled_drawing.hpp"
#include "window/scene.hpp"

namespace bublarium {

GameScreen::GameScreen(sf::RenderTarget& surface, State& s)
    : surface_(surface), assets_(drawing_scale(surface)), texts_(assets_.font), balls_(assets_) {
    place_cannon(s, window_size);
    make_scene_objects(scene_, assets_, s);
    make_cannon(scene_, assets_, s);
}

void GameScreen::draw_scene(const State& s, bool new_record, bool plays_on) {
    bublarium::draw_scene(surface_, scene_, background_, texts_, s);
    messages_ = messages_of(s);
    messages_.nowy_rekord = messages_.win && new_record;
    messages_.dalej = messages_.dalej && plays_on;
}

void GameScreen::draw_aim_help(const State& s) { bublarium::draw_aim_help(surface_, aim_help(s)); }

void GameScreen::draw_ball(const BallShape& shape) { balls_.add(surface_, shape); }

void GameScreen::follow_scale() {
    const int scale = drawing_scale(surface_);
    if (scale != assets_.drawn_at) {
        assets_.load_pictures(scale);
        show_scene_pictures(scene_, assets_);
        balls_.follow_pictures();
    }
}

void GameScreen::flush_balls() {
    balls_.flush(surface_);
    draw_messages(surface_, texts_, messages_);
}

}  // namespace bublarium
