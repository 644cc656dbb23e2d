/*
 * Draws the legend picture. It starts from the menu backdrop with a titled panel. Below the title
 * comes one row for each special ball: its pictures stamped at the left, with its name and two
 * lines of words beside them. Under a rule come three lines of key hints, then the back label and
 * the how-to-play label. The ball pictures are looked up by file in the set already drawn, so that
 * set must hold them before this runs. Each line is measured against its room, and a translation
 * too wide throws and stops the build.
 */
#include "legend_picture.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "ball_texture.hpp"
#include "how_to_play_pictures.hpp"
#include "lettering.hpp"
#include "menu_backdrop.hpp"

namespace bublarium::pictures {

namespace {

// The room of a row's lines, from their left edge to the picture's frame, and of the key hints, the width
// of the rule above them; in field pixels.
constexpr float line_room = 288;
constexpr float keys_room = 300;

// One ball picture of a row, and the tint that is passed to stamp_ball along with it.
struct Icon {
    DataFile file;
    Colour tint;
};

// One row of the legend: one or two balls, then the name and two lines of words, given as keys
// into the language's texts.
struct Row {
    std::vector<Icon> icons;
    TextKey name;
    TextKey first_line;
    TextKey second_line;
};

const Colour white = {1, 1, 1, 1};

// Built on the first call and kept afterwards. The rows are drawn top to bottom in this order, 33
// apart, so seven rows take the top from 38 down to 269.
const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {{{DataFile::lod, white}}, TextKey::lod_name, TextKey::lod_first, TextKey::lod_second},
        {{{DataFile::jajo2, white}, {DataFile::jajo1, white}},
         TextKey::jajo_name,
         TextKey::jajo_first,
         TextKey::jajo_second},
        {{{DataFile::spanie, {1, 0, 0, 1}}}, TextKey::spanie_name, TextKey::spanie_first, TextKey::spanie_second},
        {{{DataFile::uniwersal, white}}, TextKey::uniwersal_name, TextKey::uniwersal_first, TextKey::uniwersal_second},
        {{{DataFile::target, {0, 1, 0, 1}}}, TextKey::target_name, TextKey::target_first, TextKey::target_second},
        {{{DataFile::przenikanie, {0, 1, 1, 1}}},
         TextKey::przenikanie_name,
         TextKey::przenikanie_first,
         TextKey::przenikanie_second},
        {{{DataFile::pytanie, {1, 1, 0, 1}}}, TextKey::pytanie_name, TextKey::pytanie_first, TextKey::pytanie_second},
    };
    return all;
}

// Linear search in which the first picture of that file wins. If the set lacks it, the build stops
// with the file's name rather than leaving the row empty.
const Canvas& find(const PictureSet& balls, DataFile file) {
    for (const PictureFile& p : balls)
        if (p.file == file) return p.canvas;
    throw std::runtime_error(std::string("the legend needs the picture ") + data_file(file).name);
}

}  // namespace

PictureFile legend_picture(const TextRaster& font, const PictureSet& balls, Language language) {
    Canvas canvas = titled_panel(menu_backdrop(), font, text(TextKey::legend_title, language));

    Lettering name;
    name.size = 13;
    name.fill = solid(rgb(255, 215, 90));
    Lettering words;
    words.size = 11;
    words.fill = solid(rgb(225, 235, 250));

    float top = 38;
    for (const Row& row : rows()) {
        // Both cases centre on about the same spot: one ball at 27, or two balls at 17 and 38,
        // whose midpoint is 27.5.
        float x = row.icons.size() == 1 ? 27.0f : 17.0f;
        for (const Icon& icon : row.icons) {
            stamp_ball(canvas, find(balls, icon.file), {x, top + 15.0f}, 12.0f, icon.tint);
            x += 21.0f;
        }
        const float left = 52;
        const float name_width = write(canvas, font, text(row.name, language), name, left, top + 12.0f);
        const char* first = text(row.first_line, language);
        const char* second = text(row.second_line, language);
        // The first line continues the name on the same baseline, so the name's width counts
        // against line_room too.
        expect_room(name_width + write(canvas, font, first, words, left + name_width, top + 12.0f), line_room, first);
        expect_room(write(canvas, font, second, words, left, top + 26.0f), line_room, second);
        top += 33;
    }

    // The rule runs from 25 to 325, 150 either side of the centre 175, just below the last row;
    // with seven rows it lies at 271.
    canvas.paint(box({175, top + 2}, {150, 0.5f}, 0), solid(rgb(130, 180, 240)), 0.5f);
    const Paint key = name.fill;
    // Key names take the name's gold and their meanings the words' colour. A line too wide is
    // reported by its first meaning.
    expect_room(write_centred(canvas, font,
                  {{text(TextKey::key_mouse, language), key},
                   {text(TextKey::aiming, language), words.fill},
                   {text(TextKey::key_click, language), key},
                   {text(TextKey::shot, language), words.fill}},
                  words, 175, top + 19), keys_room, text(TextKey::aiming, language));
    expect_room(write_centred(canvas, font,
                  {{"P", key},
                   {text(TextKey::pause, language), words.fill},
                   {"Esc", key},
                   {text(TextKey::to_menu, language), words.fill}},
                  words, 175, top + 34), keys_room, text(TextKey::pause, language));
    expect_room(write_centred(canvas, font,
                  {{"M", key},
                   {text(TextKey::effects, language), words.fill},
                   {"N", key},
                   {text(TextKey::music, language), words.fill}},
                  words, 175, top + 49), keys_room, text(TextKey::effects, language));

    Lettering back = name;
    back.size = 12;
    // Baseline 338, near the foot of the 350-high picture.
    write(canvas, font, text(TextKey::legend_back, language), back, 175, 338, Align::centre);
    // Top 0, because the legend is a full-height picture and is not cropped like the menu pages.
    how_to_play_label(canvas, font, language, 0);
    return {DataFile::info, canvas};
}

}  // namespace bublarium::pictures
