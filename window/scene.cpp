/*
 * Draws a game frame's scene from the State in a fixed order. The HUD texts are refreshed first,
 * then the settled background, the cannon turned by -stan, the walls, the ceiling picture, the
 * bar, the texts and the aim guide are drawn. messages_of reduces the state to flags, and
 * draw_messages draws the text of each flag that is set, meant to go over the balls drawn in
 * between.
 */
#include "window/scene.hpp"

#include <algorithm>
#include <cstddef>

#include "game/frame.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "window/hud_texts.hpp"
#include "window/scaled_drawing.hpp"
#include "window/scene_objects.hpp"
#include "window/settled_background.hpp"

namespace bublarium {
namespace {

// The aim guide's latest trace: path points 1..8, bounce markers 1..5, the landing marker.
void follow_aim_guide(SceneObjects& scene, const State& s) {
    // Vertex 0 is left at the cannon, where make_scene_objects put it; only vertices 1..8 follow
    // pozx and pozy.
    for (std::size_t n = 1; n < scene.line.getVertexCount(); ++n) {
        scene.line[n].position = {s.pozx[n], s.pozy[n]};
    }
    for (std::size_t n = 0; n < scene.trojkat.size(); ++n) {
        // Marker n reads slot n + 1 of the state's arrays, so the first marker is bounce 1.
        scene.trojkat[n].setPosition(static_cast<float>(s.pozycjax[n + 1]), static_cast<float>(s.pozycjay[n + 1]));
        scene.trojkat[n].setRotation(static_cast<float>(s.rotacja[n + 1]));
    }
    scene.zderzenie.setPosition(s.zderzenie_x, s.zderzenie_y);
}

void draw_aim_guide(sf::RenderTarget& okno, SceneObjects& scene, const State& s) {
    follow_aim_guide(scene, s);
    // With bonus 0 only the bounce markers show. With a positive bonus the landing marker and the
    // line show. With a negative bonus nothing of the guide is drawn.
    if (s.bonus == 0) {
        for (const sf::Sprite& marker : scene.trojkat) {
            okno.draw(marker);
        }
    } else if (s.bonus > 0) {
        okno.draw(scene.zderzenie);
        // c + 1 vertices, capped at the line's size. For example, c = 3 draws the cannon point and
        // path points 1 to 3.
        const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(s.c + 1), scene.line.getVertexCount());
        draw_guide_line(okno, &scene.line[0], count);
    }
}

}  // namespace

void draw_scene(sf::RenderTarget& okno, SceneObjects& scene, SettledBackground& background, HudTexts& texts,
                const State& s) {
    refresh_hud_texts(texts, s);
    scene.circle0.setRotation(-s.stan);

    background.draw(okno, scene.tlo);
    okno.draw(scene.circle0);
    okno.draw(scene.rectanglex);
    okno.draw(scene.rectangley);
    okno.draw(scene.bela);
    // The ceiling picture follows one frame behind the ceiling.
    scene.bela.setPosition(left_wall_x, s.belka_y - ceiling_picture_height);
    okno.draw(scene.belka2);
    draw_text(okno, texts.text);
    draw_text(okno, texts.bonusy);
    draw_text(okno, texts.punkty);
    draw_aim_guide(okno, scene, s);
}

Messages messages_of(const State& s) {
    Messages messages;
    messages.pauza = s.pause;
    messages.gameover = s.koniec_gry && s.przegrana;
    // A win needs the game over, not lost, and won.
    messages.win = s.koniec_gry && !s.przegrana && s.wygrana;
    messages.dalej = click_leads_on(s);
    return messages;
}

// Drawn in this order, so a later message covers an earlier one where they overlap.
void draw_messages(sf::RenderTarget& okno, const HudTexts& texts, const Messages& messages) {
    if (messages.pauza) {
        draw_text(okno, texts.pauza);
        draw_text(okno, texts.wznow);
    }
    if (messages.gameover) {
        draw_text(okno, texts.gameover);
    }
    if (messages.win) {
        draw_text(okno, texts.win);
    }
    if (messages.dalej) {
        draw_text(okno, texts.dalej);
    }
    if (messages.nowy_rekord) {
        draw_text(okno, texts.nowy_rekord);
    }
}

}  // namespace bublarium
