// Every file the game loads from pliki/, in the one table that the loaders, the picture generator and
// the completeness check share. A new file is a new name in DataFile and a new line in data_files.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "ground/ball_shape.hpp"
#include "ground/texts.hpp"

namespace bublarium {

// Numbered files follow each other: kula1 .. kula7 by colour code, tlomenu1 .. tlomenu5 by menu entry,
// jak_grac1 .. jak_grac6 by page of how to play.
enum class DataFile {
    czcionka,
    tlo,
    belka,
    belka2,
    belka3,
    kula1,
    kula2,
    kula3,
    kula4,
    kula5,
    kula6,
    kula7,
    zderzenie,
    uniwersal,
    target,
    przenikanie,
    pytanie,
    lod,
    jajo1,
    jajo2,
    spanie,
    armata,
    trojkat,
    tlomenu,
    info,
    tlomenu1,
    tlomenu2,
    tlomenu3,
    tlomenu4,
    tlomenu5,
    jak_grac1,
    jak_grac2,
    jak_grac3,
    jak_grac4,
    jak_grac5,
    jak_grac6,
    count
};

enum class FileKind { font, picture };

// Pictures hold this many pixels per field pixel each way: sharp in a window of this scale (full screen
// on a 1920x1080 desktop), smoothed down for smaller ones. Larger would make the backgrounds many
// megabytes each for the few larger screens.
constexpr int picture_scale = 3;

struct DataFileEntry {
    DataFile file;
    const char* name;
    FileKind kind;
    // The size a picture covers in the field, in field pixels; its file is picture_scale times as large.
    int width;
    int height;
};

inline constexpr std::array<DataFileEntry, static_cast<std::size_t>(DataFile::count)> data_files{{
    {DataFile::czcionka, "czcionka.ttf", FileKind::font, 0, 0},
    {DataFile::tlo, "tlo.bmp", FileKind::picture, 350, 350},
    {DataFile::belka, "belka.bmp", FileKind::picture, 290, 350},
    {DataFile::belka2, "belka2.bmp", FileKind::picture, 5, 350},
    {DataFile::belka3, "belka3.bmp", FileKind::picture, 290, 5},
    {DataFile::kula1, "kula1.bmp", FileKind::picture, 24, 24},
    {DataFile::kula2, "kula2.bmp", FileKind::picture, 24, 24},
    {DataFile::kula3, "kula3.bmp", FileKind::picture, 24, 24},
    {DataFile::kula4, "kula4.bmp", FileKind::picture, 24, 24},
    {DataFile::kula5, "kula5.bmp", FileKind::picture, 24, 24},
    {DataFile::kula6, "kula6.bmp", FileKind::picture, 24, 24},
    {DataFile::kula7, "kula7.bmp", FileKind::picture, 24, 24},
    {DataFile::zderzenie, "zderzenie.png", FileKind::picture, 24, 24},
    {DataFile::uniwersal, "uniwersal.bmp", FileKind::picture, 24, 24},
    {DataFile::target, "target.bmp", FileKind::picture, 24, 24},
    {DataFile::przenikanie, "przenikanie.bmp", FileKind::picture, 24, 24},
    {DataFile::pytanie, "pytanie.bmp", FileKind::picture, 24, 24},
    {DataFile::lod, "lod.bmp", FileKind::picture, 24, 24},
    {DataFile::jajo1, "jajo1.bmp", FileKind::picture, 24, 24},
    {DataFile::jajo2, "jajo2.bmp", FileKind::picture, 24, 24},
    {DataFile::spanie, "spanie.bmp", FileKind::picture, 24, 24},
    {DataFile::armata, "armata.png", FileKind::picture, 80, 80},
    {DataFile::trojkat, "trojkat.png", FileKind::picture, 16, 24},
    {DataFile::tlomenu, "tlomenu.bmp", FileKind::picture, 350, 350},
    {DataFile::info, "info.bmp", FileKind::picture, 350, 350},
    {DataFile::tlomenu1, "tlomenu1.bmp", FileKind::picture, 350, 295},
    {DataFile::tlomenu2, "tlomenu2.bmp", FileKind::picture, 350, 295},
    {DataFile::tlomenu3, "tlomenu3.bmp", FileKind::picture, 350, 295},
    {DataFile::tlomenu4, "tlomenu4.bmp", FileKind::picture, 350, 295},
    {DataFile::tlomenu5, "tlomenu5.bmp", FileKind::picture, 350, 295},
    {DataFile::jak_grac1, "jak_grac1.bmp", FileKind::picture, 350, 350},
    {DataFile::jak_grac2, "jak_grac2.bmp", FileKind::picture, 350, 350},
    {DataFile::jak_grac3, "jak_grac3.bmp", FileKind::picture, 350, 350},
    {DataFile::jak_grac4, "jak_grac4.bmp", FileKind::picture, 350, 350},
    {DataFile::jak_grac5, "jak_grac5.bmp", FileKind::picture, 350, 350},
    {DataFile::jak_grac6, "jak_grac6.bmp", FileKind::picture, 350, 350},
}};

// A line left out or out of place would give some file another file's name.
constexpr bool listed_in_order() {
    for (std::size_t n = 0; n < data_files.size(); ++n) {
        if (static_cast<std::size_t>(data_files[n].file) != n) {
            return false;
        }
    }
    return true;
}
static_assert(listed_in_order(), "data_files lists every DataFile once, in the order of the enum");

constexpr const DataFileEntry& data_file(DataFile file) { return data_files[static_cast<std::size_t>(file)]; }

// The file numbered `n` of the row that starts with `first`: numbered(DataFile::kula1, 3) is kula3.
constexpr DataFile numbered(DataFile first, int n) { return static_cast<DataFile>(static_cast<int>(first) + n - 1); }

// The file of a ball picture; Picture::None has none and gives DataFile::count.
constexpr DataFile picture_file(Picture picture) {
    switch (picture) {
        case Picture::None: return DataFile::count;
        case Picture::Kula1: return DataFile::kula1;
        case Picture::Kula2: return DataFile::kula2;
        case Picture::Kula3: return DataFile::kula3;
        case Picture::Kula4: return DataFile::kula4;
        case Picture::Kula5: return DataFile::kula5;
        case Picture::Kula6: return DataFile::kula6;
        case Picture::Kula7: return DataFile::kula7;
        case Picture::Uniwersal: return DataFile::uniwersal;
        case Picture::Target: return DataFile::target;
        case Picture::Przenikanie: return DataFile::przenikanie;
        case Picture::Pytanie: return DataFile::pytanie;
        case Picture::Lod: return DataFile::lod;
        case Picture::Jajo1: return DataFile::jajo1;
        case Picture::Jajo2: return DataFile::jajo2;
        case Picture::Spanie: return DataFile::spanie;
    }
    return DataFile::count;
}

// The pictures with words on them come in each language of the catalogues: the Polish ones in pliki/
// itself, every other language's in the folder of its code ("de/", "pt_BR/") within pliki/.
constexpr bool lettered(DataFile file) {
    return file == DataFile::info || (file >= DataFile::tlomenu1 && file <= DataFile::tlomenu5) ||
           (file >= DataFile::jak_grac1 && file <= DataFile::jak_grac6);
}

// The file's name within pliki/, for the language of its words.
inline std::string data_name(DataFile file, const Language& language = Language::pl) {
    const std::string name = data_file(file).name;
    return lettered(file) && language != Language::pl ? language.code() + "/" + name : name;
}

// Where the game loads the file from, relative to its working directory.
inline std::string data_path(DataFile file, const Language& language = Language::pl) {
    return "pliki/" + data_name(file, language);
}

// Loads an SFML font or picture from its file; SFML reports a failed load on stderr.
template <typename Resource>
void load(Resource& resource, DataFile file, const Language& language = Language::pl) {
    resource.loadFromFile(data_path(file, language));
}

}  // namespace bublarium
