/*
 * Draws the how-to-play pages, each a titled panel on the menu backdrop with two topics and a
 * footer of key hints. how_to_play_pictures builds SceneTools once and calls page for every page
 * number. page picks two entries from topics, and topic draws a frame, runs that topic's scene
 * function inside it and writes the name and three lines beside it. Scenes paint in order, so
 * later calls blend over earlier ones. The special-ball scenes look up their pictures in the given
 * ball set and throw if one is absent.
 */
#include "how_to_play_pictures.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ball_painter.hpp"
#include "ball_texture.hpp"
#include "lettering.hpp"
#include "menu_backdrop.hpp"
#include "menus/how_to_play.hpp"
#include "menus/menu_pointer.hpp"

namespace bublarium::pictures {

namespace {

// Each topic: a small scene in a frame on the left, its name and three lines on the right.
constexpr float scene_centre_x = 66;
// Half size of each scene frame; with its centre at x 66 the frame spans 12 to 120, left of where
// the words start at 130.
constexpr Vec scene_half = {54, 56};
constexpr float first_scene_y = 104;
constexpr float scene_spacing = 132;
constexpr float words_left = 130;
// The widest a line of words may be; topic hands it to expect_room for each line it writes.
constexpr float words_room = 214;
constexpr float ball_radius = 9;

// Game colours, as colour_look numbers them.
constexpr int green = 1;
constexpr int yellow = 2;
constexpr int red = 3;
constexpr int blue = 4;
constexpr int cyan = 5;

const Colour wall_colour = rgb(150, 160, 176);
const Colour path_colour = rgb(255, 255, 255);
const Colour marker_colour = rgb(255, 160, 40);
const Colour loss_line_colour = rgb(230, 30, 30);

// What a scene may draw with: the letters and the balls' pictures, for the special balls.
struct SceneTools {
    const TextRaster& font;
    const PictureSet& balls;
    // Holds references, so the font and ball set must outlive every scene drawn with these tools.
    Language language;
};

using SceneDrawing = void (*)(Canvas&, const SceneTools&, Vec);

struct Topic {
    SceneDrawing scene;
    TextKey name;
    // Keys of the three lines written under the name.
    TextKey lines[3];
};

// The scenes, each about the centre of its frame.
void ball(Canvas& canvas, Vec at, int colour) { paint_ball(canvas, at, ball_radius, colour_look(colour)); }

// Joins consecutive points with thin white segments; fewer than two points draw nothing.
void path(Canvas& canvas, const std::vector<Vec>& points) {
    for (std::size_t n = 1; n < points.size(); ++n) canvas.paint(segment(points[n - 1], points[n], 0.7f), solid(path_colour));
}

void cannon(Canvas& canvas, Vec at) {
    // A translucent disc with a red rim painted over it, both of radius 13.
    canvas.paint(circle(at, 13), solid(rgb(250, 250, 250, 0.6f)));
    canvas.paint(outline(circle(at, 13), 0.6f), solid(rgb(255, 0, 0)));
}

// A HUD text as the game shows it, centred on its baseline's middle.
void hud_number(Canvas& canvas, const TextRaster& font, const std::string& words, Colour colour, Vec at) {
    Lettering style;
    style.size = 14;
    style.fill = solid(colour);
    style.halo = rgb(10, 10, 20);
    style.halo_width = 1;
    write(canvas, font, words, style, at.x, at.y, Align::centre);
}

void walls(Canvas& canvas, Vec c) {
    // Two bars 51 units either side of the centre, 4 wide and 108 high, which leaves them 2 short
    // of the frame's top and bottom.
    for (float side : {-1.0f, 1.0f})
        canvas.paint(box(c + Vec{side * (scene_half.x - 3), 0}, {2, scene_half.y - 2}, 0), solid(wall_colour));
}

// A row of balls hanging from the top of the frame.
void hanging_row(Canvas& canvas, Vec c, const std::vector<int>& colours) {
    // Starts ball_radius times (count - 1) left of the centre and steps one diameter, so the row
    // is centred: five balls sit at -36, -18, 0, 18 and 36. Their centres are 14 below the frame's
    // top.
    float x = c.x - ball_radius * static_cast<float>(colours.size() - 1);
    for (int colour : colours) {
        ball(canvas, {x, c.y - scene_half.y + 14}, colour);
        x += 2 * ball_radius;
    }
}

void aim_scene(Canvas& canvas, const SceneTools&, Vec c) {
    walls(canvas, c);
    hanging_row(canvas, c, {blue, yellow, green, red, blue});
    const Vec gun = c + Vec{0, scene_half.y - 16};
    // The shot leaves the cannon, bounces off the left wall near x - 48 and ends just under where
    // the yellow ball is drawn next.
    path(canvas, {gun, c + Vec{-scene_half.x + 6, 4}, c + Vec{-18, -scene_half.y + 32}});
    ball(canvas, c + Vec{-18, -scene_half.y + 30}, yellow);
    // Painted last so the cannon's disc lies over the start of the path.
    cannon(canvas, gun);
}

void match_scene(Canvas& canvas, const SceneTools&, Vec c) {
    walls(canvas, c);
    hanging_row(canvas, c, {blue, red, red, green, yellow});
    // The new red ball lands under the row's two reds at -18 and 0. The stars, painted after all
    // three at 0.55 opacity, mark the group while the balls show through.
    const Vec popped = c + Vec{-9, -scene_half.y + 30};
    ball(canvas, popped, red);
    for (const Vec at : {c + Vec{-18, -scene_half.y + 14}, c + Vec{0, -scene_half.y + 14}, popped})
        canvas.paint(star(at, 13, 6, 8), solid(rgb(255, 235, 120)), 0.55f);
    cannon(canvas, c + Vec{0, scene_half.y - 16});
}

void fall_scene(Canvas& canvas, const SceneTools&, Vec c) {
    walls(canvas, c);
    hanging_row(canvas, c, {green, blue, blue, yellow});
    // Each falling ball has a faint streak 12 to 22 units above it.
    for (const Vec at : {c + Vec{-12, 4}, c + Vec{6, 14}, c + Vec{-2, 28}}) {
        canvas.paint(segment(at + Vec{0, -22}, at + Vec{0, -12}, 0.8f), solid(rgb(200, 220, 255)), 0.7f);
        ball(canvas, at, cyan);
    }
}

void ceiling_scene(Canvas& canvas, const SceneTools& tools, Vec c) {
    walls(canvas, c);
    // Lies 16 below the frame top. The darker strip fills the 12 units above it, and four balls
    // hang with their tops at it, centred at -27, -9, 9 and 27.
    const float ceiling_y = c.y - scene_half.y + 16;
    canvas.paint(box({c.x, ceiling_y - 6}, {scene_half.x - 5, 6}, 0), solid(rgb(120, 126, 140)));
    float x = c.x - 3 * ball_radius;
    for (int colour : {red, green, blue, yellow}) {
        ball(canvas, {x, ceiling_y + ball_radius}, colour);
        x += 2 * ball_radius;
    }
    const Vec arrow = c + Vec{0, 8};
    // A cyan arrow pointing down: the shaft runs from 6 above its point to 8 below, and the tip
    // reaches 14 below.
    canvas.paint(segment(arrow + Vec{0, -6}, arrow + Vec{0, 8}, 1.2f), solid(rgb(0, 255, 255)));
    canvas.paint(polygon({arrow + Vec{-6, 6}, arrow + Vec{6, 6}, arrow + Vec{0, 14}}), solid(rgb(0, 255, 255)));
    // The counter shows the boom text with 0 appended.
    hud_number(canvas, tools.font, std::string(text(TextKey::boom, tools.language)) + "0", rgb(0, 255, 255),
               {c.x, c.y + scene_half.y - 8});
}

void line_scene(Canvas& canvas, const SceneTools&, Vec c) {
    walls(canvas, c);
    const float line_y = c.y + 18;
    canvas.paint(box({c.x, line_y}, {scene_half.x - 5, 0.8f}, 0), solid(loss_line_colour));
    // Balls 16 apart overlap slightly and sit at -44, -28, -12, 4 and 20 from the centre. Only the
    // last, past line_y - 6, is red, and it lies across the red line at 18.
    for (float y = c.y - scene_half.y + 12; y < line_y + 6; y += 2 * ball_radius - 2)
        ball(canvas, {c.x - 12, y}, y > line_y - 6 ? red : blue);
    cannon(canvas, c + Vec{0, scene_half.y - 14});
}

void next_scene(Canvas& canvas, const SceneTools&, Vec c) {
    // Makes no walls call: one wall 22 left of the centre separates the cannon on the right from
    // the waiting ball.
    const float wall_x = c.x - 22;
    canvas.paint(box({wall_x, c.y}, {2, scene_half.y - 2}, 0), solid(wall_colour));
    const Vec gun = c + Vec{18, scene_half.y - 18};
    cannon(canvas, gun);
    // The current ball sits in the cannon. The next ball waits 40 left of the centre at the same
    // height, ringed 4 units beyond its radius.
    ball(canvas, gun, green);
    const Vec next = {c.x - 40, gun.y};
    ball(canvas, next, red);
    canvas.paint(outline(circle(next, ball_radius + 4), 0.8f), solid(rgb(255, 235, 120)));
}

void marks_scene(Canvas& canvas, const SceneTools&, Vec c) {
    walls(canvas, c);
    const float left = c.x - scene_half.x + 5;
    const float right = c.x + scene_half.x - 5;
    const Vec gun = c + Vec{0, scene_half.y - 12};
    const Vec first = {left, c.y + 10};
    const Vec second = {right, c.y - 30};
    path(canvas, {gun, first, second, c + Vec{10, -scene_half.y + 6}});
    // Orange triangles at the two bounce points point back into the field: right from the left
    // wall and left from the right wall.
    canvas.paint(polygon({first + Vec{0, -7}, first + Vec{0, 7}, first + Vec{10, 0}}), solid(marker_colour));
    canvas.paint(polygon({second + Vec{0, -7}, second + Vec{0, 7}, second + Vec{-10, 0}}), solid(marker_colour));
    cannon(canvas, gun);
}

void bonus_scene(Canvas& canvas, const SceneTools& tools, Vec c) {
    walls(canvas, c);
    hanging_row(canvas, c, {yellow, blue, green, red, blue});
    const Vec gun = c + Vec{0, scene_half.y - 30};
    const Vec landing = c + Vec{14, -scene_half.y + 30};
    path(canvas, {gun, c + Vec{scene_half.x - 6, -6}, landing});
    // Only a ring marks where the shot will land; no ball is drawn there.
    canvas.paint(outline(circle(landing, ball_radius), 1.2f), solid(rgb(255, 235, 150)));
    cannon(canvas, gun);
    hud_number(canvas, tools.font, std::string(text(TextKey::bonus, tools.language)) + "3", rgb(255, 60, 60),
               {c.x, c.y + scene_half.y - 6});
}

const Canvas& picture(const PictureSet& balls, DataFile file) {
    for (const PictureFile& p : balls)
        if (p.file == file) return p.canvas;
    // Searches the set in order; the error names the missing picture.
    throw std::runtime_error(std::string("the how-to-play pages need the picture ") + data_file(file).name);
}

// The special balls as the board shows them, in a row across the scene's middle.
void special_row(Canvas& canvas, const SceneTools& tools, Vec c, const std::vector<std::pair<DataFile, Colour>>& shown) {
    // Balls are 26 apart and centred: four sit at -39, -13, 13 and 39, six units above the scene's
    // centre.
    float x = c.x - 13.0f * static_cast<float>(shown.size() - 1);
    for (const auto& [file, tint] : shown) {
        stamp_ball(canvas, picture(tools.balls, file), {x, c.y - 6}, 12.0f, tint);
        x += 26.0f;
    }
}

// A tint with every channel at 1, passed for balls that are shown without a colour of their own.
const Colour untinted = {1, 1, 1, 1};

void waiting_scene(Canvas& canvas, const SceneTools& tools, Vec c) {
    walls(canvas, c);
    special_row(canvas, tools, c,
                {{DataFile::lod, untinted}, {DataFile::jajo2, untinted}, {DataFile::spanie, {1, 0, 0, 1}},
                 {DataFile::uniwersal, untinted}});
    // A ball landing beside them.
    ball(canvas, c + Vec{-13, 18}, blue);
    cannon(canvas, c + Vec{0, scene_half.y - 16});
}

void reward_scene(Canvas& canvas, const SceneTools& tools, Vec c) {
    walls(canvas, c);
    special_row(canvas, tools, c,
                {{DataFile::target, {0, 1, 0, 1}}, {DataFile::przenikanie, {0, 1, 1, 1}},
                 {DataFile::pytanie, {1, 1, 0, 1}}});
    // The same bonus counter as in bonus_scene, under three special balls that each have their own
    // tint.
    hud_number(canvas, tools.font, std::string(text(TextKey::bonus, tools.language)) + "3", rgb(255, 60, 60),
               {c.x, c.y + scene_half.y - 6});
}

// A key cap with its sign, as the keyboard's.
void key_cap(Canvas& canvas, const TextRaster& font, const char* sign, Vec at) {
    // An 18 by 16 cap with rounded corners; the sign's baseline sits 4 below the centre.
    canvas.paint(box(at, {9, 8}, 2), solid(rgb(225, 230, 240)));
    canvas.paint(outline(box(at, {9, 8}, 2), 0.6f), solid(rgb(90, 100, 120)));
    Lettering letter;
    letter.size = 11;
    letter.fill = solid(rgb(30, 35, 50));
    write(canvas, font, sign, letter, at.x, at.y + 4, Align::centre);
}

void keys_scene(Canvas& canvas, const SceneTools& tools, Vec c) {
    walls(canvas, c);
    const Vec gun = c + Vec{0, 4};
    path(canvas, {gun, c + Vec{-20, -scene_half.y + 10}});
    cannon(canvas, gun);
    // Left and Right aim, Up fires.
    const char* const signs[] = {"\u2190", "\u2191", "\u2192"};
    // The caps are 22 apart, centred under the cannon, with the signs in the order listed.
    for (int n = 0; n < 3; ++n) key_cap(canvas, tools.font, signs[n], c + Vec{22.0f * static_cast<float>(n - 1), scene_half.y - 13});
}

// Round 1's board reaches down to the red line: a shot that pops nothing may cross it.
void first_round_scene(Canvas& canvas, const SceneTools&, Vec c) {
    walls(canvas, c);
    // Rows step 15 and stop before line_y - 8, which gives four rows at -44, -29, -14 and 1.
    const float line_y = c.y + 16;
    canvas.paint(box({c.x, line_y}, {scene_half.x - 5, 0.8f}, 0), solid(loss_line_colour));
    int colour = 0;
    // Each row holds five balls from x - 40 to x + 32. The counter runs on across rows, so every
    // third of the 20 balls is yellow.
    for (float y = c.y - scene_half.y + 12; y < line_y - 8; y += 2 * ball_radius - 3) {
        for (float x = c.x - scene_half.x + 14; x < c.x + scene_half.x - 10; x += 2 * ball_radius)
            ball(canvas, {x, y}, ++colour % 3 == 0 ? yellow : green);
    }
    // One yellow ball lies past the line, at line_y + 4.
    ball(canvas, {c.x + 4, line_y + 4}, yellow);
    cannon(canvas, c + Vec{0, scene_half.y - 12});
}

// Pages take topics two at a time in table order: page n shows entries 2n - 2 and 2n - 1.
const Topic topics[how_to_play_pages * 2] = {
    {aim_scene, TextKey::how_aim_name, {TextKey::how_aim_first, TextKey::how_aim_second, TextKey::how_aim_third}},
    {match_scene,
     TextKey::how_match_name,
     {TextKey::how_match_first, TextKey::how_match_second, TextKey::how_match_third}},
    {fall_scene, TextKey::how_fall_name, {TextKey::how_fall_first, TextKey::how_fall_second, TextKey::how_fall_third}},
    {ceiling_scene,
     TextKey::how_ceiling_name,
     {TextKey::how_ceiling_first, TextKey::how_ceiling_second, TextKey::how_ceiling_third}},
    {line_scene, TextKey::how_line_name, {TextKey::how_line_first, TextKey::how_line_second, TextKey::how_line_third}},
    {next_scene, TextKey::how_next_name, {TextKey::how_next_first, TextKey::how_next_second, TextKey::how_next_third}},
    {marks_scene,
     TextKey::how_marks_name,
     {TextKey::how_marks_first, TextKey::how_marks_second, TextKey::how_marks_third}},
    {bonus_scene,
     TextKey::how_bonus_name,
     {TextKey::how_bonus_first, TextKey::how_bonus_second, TextKey::how_bonus_third}},
    {waiting_scene,
     TextKey::how_special_name,
     {TextKey::how_special_first, TextKey::how_special_second, TextKey::how_special_third}},
    {reward_scene,
     TextKey::how_reward_name,
     {TextKey::how_reward_first, TextKey::how_reward_second, TextKey::how_reward_third}},
    {keys_scene, TextKey::how_keys_name, {TextKey::how_keys_first, TextKey::how_keys_second, TextKey::how_keys_third}},
    {first_round_scene,
     TextKey::how_first_name,
     {TextKey::how_first_first, TextKey::how_first_second, TextKey::how_first_third}},
};

void topic(Canvas& canvas, const SceneTools& tools, const Topic& topic, float centre_y) {
    const TextRaster& font = tools.font;
    const Language language = tools.language;
    const Vec c = {scene_centre_x, centre_y};
    // The frame comes first and the scene is painted over it; the outline is drawn at 0.7 opacity.
    canvas.paint(box(c, scene_half, 6), solid(rgb(20, 40, 80, 0.9f)));
    canvas.paint(outline(box(c, scene_half, 6), 0.6f), solid(rgb(130, 180, 240)), 0.7f);
    topic.scene(canvas, tools, c);

    Lettering name;
    name.size = 14;
    name.fill = solid(rgb(255, 215, 90));
    Lettering words;
    words.size = 12;
    words.fill = solid(rgb(225, 235, 250));
    const float top = centre_y - scene_half.y;
    const char* heading = text(topic.name, language);
    // The name's baseline sits 22 below the frame top, and the three lines follow from 46 below
    // it, 17 apart.
    expect_room(write(canvas, font, heading, name, words_left, top + 22), words_room, heading);
    float baseline = top + 46;
    for (const TextKey line : topic.lines) {
        const char* words_of_line = text(line, language);
        expect_room(write(canvas, font, words_of_line, words, words_left, baseline), words_room, words_of_line);
        baseline += 17;
    }
}

Canvas page(const Canvas& backdrop, const SceneTools& tools, int number) {
    const TextRaster& font = tools.font;
    const Language language = tools.language;
    // The heading joins the how-to-play text, two spaces, and the page number out of
    // how_to_play_pages.
    const std::string heading = std::string(text(TextKey::how_to_play, language)) + "  " + std::to_string(number) +
                                "/" + std::to_string(how_to_play_pages);
    Canvas canvas = titled_panel(backdrop, font, heading);

    // The two topic frames are centred at y 104 and 236.
    for (int n = 0; n < 2; ++n)
        topic(canvas, tools, topics[(number - 1) * 2 + n], first_scene_y + scene_spacing * static_cast<float>(n));

    Lettering hint;
    hint.size = 12;
    const Paint key = solid(rgb(255, 215, 90));
    const Paint words = solid(rgb(225, 235, 250));
    // The key names use gold paint and their meanings pale blue, all centred at x 175 on baseline
    // 338.
    write_centred(canvas, font,
                  {{"← →", key}, {text(TextKey::how_pages, language), words}, {"Esc", key},
                   {text(TextKey::to_menu, language), words}},
                  hint, 175, 338);
    return canvas;
}

}  // namespace

PictureSet how_to_play_pictures(const TextRaster& font, const PictureSet& balls, Language language) {
    // One backdrop serves every page.
    const Canvas backdrop = menu_backdrop();
    const SceneTools tools{font, balls, language};
    PictureSet set;
    // Each page is stored under jak_grac1 numbered by the page, starting at 1.
    for (int number = 1; number <= how_to_play_pages; ++number)
        set.push_back({numbered(DataFile::jak_grac1, number), page(backdrop, tools, number)});
    return set;
}

void how_to_play_label(Canvas& canvas, const TextRaster& font, Language language, float top) {
    const Vec half = {(how_to_play_label_right - how_to_play_label_left) / 2.0f,
                      (how_to_play_label_bottom - how_to_play_label_top) / 2.0f};
    // The label constants are measured from the top of the screen; subtracting top places them on
    // a canvas whose own top lies there.
    const Vec centre = {how_to_play_label_left + half.x, how_to_play_label_top - top + half.y};
    // A corner radius of half.y makes both ends fully round.
    const Field pill = box(centre, half, half.y);
    canvas.paint(pill, solid(rgb(15, 35, 85, 0.85f)));
    canvas.paint(outline(pill, 0.6f), solid(rgb(130, 180, 240)), 0.7f);
    Lettering label;
    label.size = 12;
    const char* words = text(TextKey::how_to_play, language);
    // The room given is the pill's width less half its height, which keeps the text clear of the
    // round ends.
    expect_room(write_centred(canvas, font, {{"H ", solid(rgb(255, 215, 90))}, {words, solid(rgb(225, 235, 255))}},
                              label, centre.x, centre.y + 4.5f),
                2 * (half.x - half.y / 2), words);
}

}  // namespace bublarium::pictures
