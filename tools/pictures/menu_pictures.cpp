/*
 * Draws the title screen and five menu pages from one backdrop. The title screen carries the
 * game's name. Each page is the backdrop cropped below menu_top, with the five entries, one of
 * them highlighted, a line of key hints and the how-to-play label. Page i highlights entry i and
 * is filed under number i+1. The entries' places come from the menu's pointer constants shifted up
 * by menu_top, so the drawn pills lie where the menu takes the mouse.
 */
#include "menu_pictures.hpp"

#include "ball_painter.hpp"
#include "how_to_play_pictures.hpp"
#include "lettering.hpp"
#include "menu_backdrop.hpp"
#include "menus/menu_pointer.hpp"

namespace bublarium::pictures {

namespace {

// The menu pictures are drawn below the title, from this height of the title screen down.
constexpr int menu_top = 55;

// The order here gives each entry its index. The index sets the entry's place, the page that
// highlights it and its ball colour code, index plus 1.
constexpr TextKey entries[] = {TextKey::entry_play, TextKey::entry_rounds, TextKey::entry_reset, TextKey::entry_legend,
                               TextKey::entry_quit};

Canvas title_screen(const Canvas& backdrop, const TextRaster& font) {
    // Works on a copy, so the caller's backdrop stays unlettered for the menu pages.
    Canvas canvas = backdrop;
    Lettering title;
    title.size = 46;
    title.fill =
        linear({0, 12}, {0, 46}, {{0.0f, rgb(255, 250, 200)}, {0.5f, rgb(255, 210, 70)}, {1.0f, rgb(240, 130, 20)}});
    title.halo = rgb(15, 20, 60);
    title.halo_width = 2.5f;
    title.shadow = rgb(0, 0, 20, 0.55f);
    title.shadow_offset = {2, 3};
    write(canvas, font, "Bublarium", title, 175, 45, Align::centre);
    return canvas;
}

// Where the menu takes the mouse to point at an entry, so the entries are drawn there.
void entry(Canvas& canvas, const TextRaster& font, Language language, int index, bool highlighted) {
    // first_entry_centre_y is in title-screen coordinates; subtracting menu_top turns it into
    // coordinates on the cropped page.
    const Vec centre = {static_cast<float>(entry_centre_x),
                        static_cast<float>(first_entry_centre_y - menu_top + entry_spacing * index)};
    const Field pill = box(centre, {entry_half_width, entry_half_height}, entry_half_height);
    Lettering label;
    label.size = 16;
    if (highlighted) {
        // Seven layers grown by 7 down to 1, each at 0.07, overlap most near the pill, so the glow
        // is strongest there.
        for (float glow = 7.0f; glow > 0.0f; glow -= 1.0f)
            canvas.paint(grown(pill, glow), solid(rgb(255, 220, 120)), 0.07f);
        canvas.paint(pill, linear(centre + Vec{0, -17}, centre + Vec{0, 17},
                                  {{0.0f, rgb(255, 240, 170)}, {0.5f, rgb(255, 200, 60)}, {1.0f, rgb(235, 140, 25)}}));
        canvas.paint(outline(pill, 0.8f), solid(rgb(255, 252, 230)));
        label.fill = solid(rgb(45, 25, 10));
        label.halo = rgb(255, 245, 200, 0.6f);
        label.halo_width = 1.0f;
        // index + 1 gives colour codes 1 to 5, a different colour for each entry.
        const BallLook look = colour_look(index + 1);
        for (float side : {-1.0f, 1.0f}) {
            const Vec at = centre + Vec{side * 134.0f, 0};
            paint_ball(canvas, at, 10.0f, look);
        }
    } else {
        canvas.paint(pill, linear(centre + Vec{0, -17}, centre + Vec{0, 17},
                                  {{0.0f, rgb(40, 80, 150, 0.8f)}, {1.0f, rgb(15, 35, 85, 0.8f)}}));
        canvas.paint(outline(pill, 0.6f), solid(rgb(130, 180, 240)), 0.7f);
        label.fill = solid(rgb(225, 235, 255));
        label.shadow = rgb(0, 0, 20, 0.6f);
        label.shadow_offset = {1, 1};
    }
    const char* words = text(entries[index], language);
    // The pill's round ends take its height.
    expect_room(write(canvas, font, words, label, centre.x, centre.y + 6.0f, Align::centre),
                2.0f * (entry_half_width - entry_half_height), words);
}

Canvas menu_page(const Canvas& backdrop, const TextRaster& font, Language language, int highlighted) {
    // The page is 350 wide and 350 - 55 = 295 high.
    Canvas canvas = backdrop.cropped(0, menu_top, 350, 350 - menu_top);
    for (int i = 0; i < 5; ++i) entry(canvas, font, language, i, i == highlighted);
    Lettering hint;
    hint.size = 11;
    hint.halo = rgb(5, 20, 50, 0.85f);
    hint.halo_width = 1.5f;
    const Paint key = solid(rgb(255, 215, 90));
    const Paint words = solid(rgb(210, 228, 255));
    // The hints are centred on 175 at baseline 243 of the 295-high page. This line is not checked
    // against any room.
    write_centred(canvas, font,
                  {{"↑ ↓", key},
                   {text(TextKey::menu_move, language), words},
                   {"Enter", key},
                   {text(TextKey::menu_choose, language), words},
                   {"Esc", key},
                   {text(TextKey::menu_leave, language), words}},
                  hint, 175, 243);
    // Given menu_top where the legend gives 0, because this page starts that far down the title
    // screen.
    how_to_play_label(canvas, font, language, menu_top);
    return canvas;
}

}  // namespace

PictureSet menu_pictures(const TextRaster& font, Language language) {
    const Canvas backdrop = menu_backdrop();
    PictureSet set{{DataFile::tlomenu, title_screen(backdrop, font)}};
    // Files numbered from tlomenu1 onwards, each paired with the page that highlights entry i.
    for (int i = 0; i < 5; ++i)
        set.push_back({numbered(DataFile::tlomenu1, i + 1), menu_page(backdrop, font, language, i)});
    return set;
}

}  // namespace bublarium::pictures
