#include "legend_picture.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "ball_texture.hpp"
#include "lettering.hpp"
#include "menu_backdrop.hpp"

namespace bublarium::pictures {

namespace {

struct Icon {
    DataFile file;
    Colour tint;
};

struct Row {
    std::vector<Icon> icons;
    const char* name;
    const char* first_line;
    const char* second_line;
};

const Colour white = {1, 1, 1, 1};

const std::vector<Row>& rows() {
    static const std::vector<Row> all = {
        {{{DataFile::lod, white}}, "Lód", " – kula skuta lodem.", "Topnieje, gdy obok wyląduje kula."},
        {{{DataFile::jajo2, white}, {DataFile::jajo1, white}},
         "Jajo",
         " – wytrzyma dwie kule.",
         "Kula obok je nadtłucze, następna rozbija."},
        {{{DataFile::spanie, {1, 0, 0, 1}}},
         "Śpiąca",
         " – drzemie w swoim kolorze.",
         "Budzi ją kula tego samego koloru."},
        {{{DataFile::uniwersal, white}}, "Uniwersalna", " – tęczowa.", "Przyjmuje kolor kuli, która obok wyląduje."},
        {{{DataFile::target, {0, 1, 0, 1}}}, "Cel", " – zbita lub strącona daje", "+3 strzały z pełnym torem lotu."},
        {{{DataFile::przenikanie, {0, 1, 1, 1}}},
         "Przenikanie",
         " – następny strzał",
         "przelatuje przez kule i je strąca."},
        {{{DataFile::pytanie, {1, 1, 0, 1}}}, "Pytajnik", " – następny strzał przyjmie", "kolor kuli, w którą trafi."},
    };
    return all;
}

const Canvas& find(const PictureSet& balls, DataFile file) {
    for (const PictureFile& p : balls)
        if (p.file == file) return p.canvas;
    throw std::runtime_error(std::string("the legend needs the picture ") + data_file(file).name);
}

}  // namespace

PictureFile legend_picture(const TextRaster& font, const PictureSet& balls) {
    Canvas canvas = menu_backdrop();
    canvas.paint(box({175, 175}, {171, 171}, 12), solid(rgb(5, 15, 40, 0.82f)));
    canvas.paint(outline(box({175, 175}, {171, 171}, 12), 0.6f), solid(rgb(130, 180, 240)), 0.7f);

    Lettering title;
    title.size = 20;
    title.fill = linear({0, 10}, {0, 28}, {{0.0f, rgb(255, 245, 190)}, {1.0f, rgb(245, 160, 30)}});
    title.halo = rgb(10, 15, 45);
    title.halo_width = 1.5f;
    write(canvas, font, "Legenda", title, 175, 28, Align::centre);

    Lettering name;
    name.size = 13;
    name.fill = solid(rgb(255, 215, 90));
    Lettering text;
    text.size = 11;
    text.fill = solid(rgb(225, 235, 250));

    float top = 38;
    for (const Row& row : rows()) {
        float x = row.icons.size() == 1 ? 27.0f : 17.0f;
        for (const Icon& icon : row.icons) {
            stamp_ball(canvas, find(balls, icon.file), {x, top + 15.0f}, 12.0f, icon.tint);
            x += 21.0f;
        }
        const float left = 52;
        const float name_width = write(canvas, font, row.name, name, left, top + 12.0f);
        write(canvas, font, row.first_line, text, left + name_width, top + 12.0f);
        write(canvas, font, row.second_line, text, left, top + 26.0f);
        top += 33;
    }

    canvas.paint(box({175, top + 2}, {150, 0.5f}, 0), solid(rgb(130, 180, 240)), 0.5f);
    const Paint key = name.fill;
    write_centred(canvas, font,
                  {{"Mysz", key}, {" – celowanie    ", text.fill}, {"Klik", key}, {" – strzał", text.fill}}, text, 175,
                  top + 19);
    write_centred(canvas, font, {{"P", key}, {" – pauza    ", text.fill}, {"Esc", key}, {" – menu", text.fill}}, text,
                  175, top + 34);
    write_centred(canvas, font, {{"M", key}, {" – efekty    ", text.fill}, {"N", key}, {" – muzyka", text.fill}}, text,
                  175, top + 49);

    Lettering back = name;
    back.size = 12;
    write(canvas, font, "Esc – powrót", back, 175, 338, Align::centre);
    return {DataFile::info, canvas};
}

}  // namespace bublarium::pictures
