/*
 * Paints the four play-field pictures in code and returns them paired with their data file
 * entries. Each helper builds its own Canvas and paints layers in order, each paint going over
 * what is already there, so reordering the calls changes the picture. The only shared input is
 * scatter, whose values depend on fixed salts alone, so every run draws the same pixels.
 */
#include "scene_pictures.hpp"

#include <cmath>

#include "honeycomb.hpp"
#include "scatter.hpp"

namespace bublarium::pictures {

namespace {

// The game darkens the background to a fifth, so it is drawn bright to keep its pattern.
Canvas background() {
    Canvas canvas(350, 350);
    canvas.paint(
        everywhere(),
        linear({0, 0}, {0, 350}, {{0.0f, rgb(120, 170, 215)}, {0.6f, rgb(165, 210, 240)}, {1.0f, rgb(200, 235, 250)}}));
    // Four slanting light rays at x = 40, 125, 210 and 295. Each is 34 px wide at the top and 50
    // px at the bottom, with its left edge 40 px and its right edge 56 px further right at the
    // bottom. Each fades from 35% white to nothing.
    for (int ray = 0; ray < 4; ++ray) {
        const float x = 40.0f + 85.0f * static_cast<float>(ray);
        canvas.paint(polygon({{x, 0}, {x + 34, 0}, {x + 90, 350}, {x + 40, 350}}),
                     linear({0, 0}, {0, 350}, {{0.0f, {1, 1, 1, 0.35f}}, {1.0f, {1, 1, 1, 0.0f}}}));
    }
    canvas.paint(honeycomb(15.0f, 0.7f), solid({1, 1, 1, 1}), 0.22f);
    // 34 bubbles, kept 8 px from every edge. The radius 1.8 + 7.5 × (a product of two scatters)
    // lies in [1.8, 9.3) and leans to small bubbles, because a product of two values in [0, 1) is
    // usually small.
    for (int i = 0; i < 34; ++i) {
        const Vec at = {8.0f + 334.0f * scatter(i, 41), 8.0f + 334.0f * scatter(i, 42)};
        const float r = 1.8f + 7.5f * scatter(i, 43) * scatter(i, 44);
        canvas.paint(circle(at, r), solid({1, 1, 1, 1}), 0.12f);
        canvas.paint(outline(circle(at, r), 0.5f), solid({1, 1, 1, 1}), 0.7f);
        // The glint sits up-left at 0.4 r from the centre, with radius 0.28 r. For r = 5 it is
        // centred 2 px left and 2 px up, with radius 1.4.
        canvas.paint(circle(at + Vec{-0.4f, -0.4f} * r, 0.28f * r), solid({1, 1, 1, 1}), 0.85f);
    }
    // Vignette: clear out to 0.55 × 250 = 137.5 px from the middle, then darkening towards 35%
    // navy at 250 px, just past the corners at about 247.5 px.
    canvas.paint(everywhere(), radial({175, 175}, 250, {{0.55f, {0, 0, 0, 0}}, {1.0f, rgb(20, 40, 70, 0.35f)}}));
    return canvas;
}

// Brushed steel: every row a little lighter or darker than its neighbours.
Paint brushed(Colour top, Colour bottom, float height) {
    // The grain factor runs from 0.94 to just under 1.07. The row term changes with each whole y,
    // but the column term changes only every 7 px of x, which gives horizontal streaks over the
    // top-to-bottom colour ramp.
    return [=](Vec p) {
        const float grain =
            0.94f + 0.1f * scatter(static_cast<int>(p.y), 51) + 0.03f * scatter(static_cast<int>(p.x / 7.0f), 52);
        return shade(mix(top, bottom, p.y / height), grain);
    };
}

// The offset shadow is painted first, so the head covers all of it but a sliver at the lower
// right.
void rivet(Canvas& canvas, Vec at) {
    canvas.paint(circle(at + Vec{0.6f, 0.8f}, 2.4f), solid(rgb(30, 32, 38, 0.6f)));
    canvas.paint(circle(at, 2.2f),
                 radial(at + Vec{-0.8f, -0.9f}, 3.2f,
                        {{0.0f, rgb(240, 242, 248)}, {0.5f, rgb(160, 166, 178)}, {1.0f, rgb(80, 85, 96)}}));
}

// The ceiling: steel plates that come down with the board, ending in a hazard band and a dark lip.
Canvas ceiling() {
    constexpr float width = 290;
    constexpr float height = 350;
    constexpr float lip = 7;
    constexpr float band = 8;
    Canvas canvas(290, 350);
    canvas.paint(everywhere(), brushed(rgb(110, 118, 130), rgb(165, 172, 184), height));
    // plates_bottom = 350 − 7 − 8 = 335. Seven 48 px rows run up from there to −1, so the top row
    // loses one pixel at the canvas edge.
    const float plates_bottom = height - lip - band;
    for (int row = 0; row < 7; ++row) {
        const float seam = plates_bottom - 48.0f * static_cast<float>(row + 1);
        const float next = plates_bottom - 48.0f * static_cast<float>(row);
        canvas.paint(box({width / 2, seam}, {width, 0.5f}, 0), solid(rgb(45, 48, 56)));
        canvas.paint(box({width / 2, seam + 1.5f}, {width, 0.5f}, 0), solid(rgb(215, 220, 228)), 0.6f);
        // Odd rows shift their vertical joints by half a step: joints fall at 24, 120 and 216 on
        // even rows and at 72, 168 and 264 on odd ones. This staggers the plates, with four rivets
        // beside each joint.
        const float offset = row % 2 == 0 ? 0.0f : 48.0f;
        for (float x = offset + 24.0f; x < width; x += 96.0f) {
            canvas.paint(box({x, (seam + next) / 2}, {0.5f, 24.0f}, 0), solid(rgb(45, 48, 56)));
            canvas.paint(box({x + 1.5f, (seam + next) / 2}, {0.5f, 23.0f}, 0), solid(rgb(215, 220, 228)), 0.5f);
            for (float side : {-6.0f, 7.5f}) {
                rivet(canvas, {x + side, seam + 6.0f});
                rivet(canvas, {x + side, next - 6.0f});
            }
        }
    }
    const float band_top = plates_bottom;
    canvas.paint(box({width / 2, band_top + band / 2}, {width, band / 2}, 0), [&](Vec p) {
        // Diagonal stripes, 7 px yellow and 7 px dark. The +300 keeps fmod's argument positive,
        // since fmod keeps the sign of its first argument. For x = 3, two rows into the band: 305
        // mod 14 = 11, so the pixel is dark.
        const bool yellow = std::fmod(p.x + (p.y - band_top) + 300.0f, 14.0f) < 7.0f;
        return yellow ? rgb(245, 195, 35) : rgb(35, 35, 40);
    });
    canvas.paint(box({width / 2, band_top + 0.5f}, {width, 0.5f}, 0), solid(rgb(30, 30, 34)));
    const float lip_top = height - lip;
    canvas.paint(box({width / 2, lip_top + lip / 2}, {width, lip / 2}, 0),
                 linear({0, lip_top}, {0, height},
                        {{0.0f, rgb(120, 126, 138)}, {0.5f, rgb(75, 80, 90)}, {1.0f, rgb(30, 32, 38)}}));
    canvas.paint(box({width / 2, lip_top + 0.5f}, {width, 0.5f}, 0), solid(rgb(225, 230, 238)));
    canvas.paint(box({width / 2, height - 0.5f}, {width, 0.5f}, 0), solid(rgb(12, 12, 15)));
    return canvas;
}

// A steel rod lit from the left, with a ring every 35 pixels.
Canvas wall_bar() {
    Canvas canvas(5, 350);
    canvas.paint(everywhere(), linear({0, 0}, {5, 0},
                                      {{0.0f, rgb(55, 60, 70)},
                                       {0.35f, rgb(215, 220, 230)},
                                       {0.6f, rgb(150, 158, 170)},
                                       {1.0f, rgb(50, 54, 62)}}));
    // Rings at y = 17, 52, … 332, ten in all, each a dark line with a highlight just below it.
    for (float y = 17.0f; y < 350.0f; y += 35.0f) {
        canvas.paint(box({2.5f, y}, {3.0f, 1.0f}, 0), solid(rgb(40, 44, 52)), 0.8f);
        canvas.paint(box({2.5f, y + 1.5f}, {3.0f, 0.5f}, 0), solid(rgb(235, 238, 245)), 0.6f);
    }
    return canvas;
}

// The loss line: a glowing red rail with darker dashes.
Canvas loss_bar() {
    Canvas canvas(290, 5);
    canvas.paint(
        everywhere(),
        linear(
            {0, 0}, {0, 5},
            {{0.0f, rgb(110, 15, 20)}, {0.3f, rgb(255, 120, 95)}, {0.55f, rgb(230, 50, 40)}, {1.0f, rgb(80, 8, 12)}}));
    canvas.paint(everywhere(),
                 [](Vec p) { return std::fmod(p.x - p.y, 12.0f) < 5.0f ? rgb(60, 0, 5, 0.35f) : rgb(0, 0, 0, 0); });
    return canvas;
}

}  // namespace

PictureSet scene_pictures() {
    return {{DataFile::tlo, background()},
            {DataFile::belka, ceiling()},
            {DataFile::belka2, wall_bar()},
            {DataFile::belka3, loss_bar()}};
}

}  // namespace bublarium::pictures
