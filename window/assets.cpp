#include "window/assets.hpp"

#include <cstddef>

#include "window/data_files.hpp"
#include "window/picture_loading.hpp"

namespace bublarium {

Assets::Assets(int drawing_scale) {
    load(font, DataFile::czcionka);
    load_pictures(drawing_scale);
}

void Assets::load_pictures(int drawing_scale) {
    drawn_at = drawing_scale;
    scale = picture_scale_for(drawing_scale);
    load_picture(tl, DataFile::tlo, drawn_at);
    load_picture(bl, DataFile::belka, drawn_at);
    load_picture(bl2, DataFile::belka2, drawn_at);
    load_picture(bl3, DataFile::belka3, drawn_at);
    for (std::size_t n = 0; n < t.size(); ++n) {
        load_picture(t[n], numbered(DataFile::kula1, static_cast<int>(n) + 1), drawn_at);
    }
    load_picture(c1, DataFile::zderzenie, drawn_at);
    load_picture(s1, DataFile::uniwersal, drawn_at);
    load_picture(s2, DataFile::target, drawn_at);
    load_picture(s3, DataFile::przenikanie, drawn_at);
    load_picture(s4, DataFile::pytanie, drawn_at);
    load_picture(s11, DataFile::lod, drawn_at);
    load_picture(s12, DataFile::jajo1, drawn_at);
    load_picture(s13, DataFile::jajo2, drawn_at);
    load_picture(s14, DataFile::spanie, drawn_at);
    load_picture(a1, DataFile::armata, drawn_at);
    load_picture(tr, DataFile::trojkat, drawn_at);
}

const sf::Texture* ball_texture(const Assets& assets, Picture picture) {
    switch (picture) {
        case Picture::None: return nullptr;
        case Picture::Kula1: return &assets.t[0];
        case Picture::Kula2: return &assets.t[1];
        case Picture::Kula3: return &assets.t[2];
        case Picture::Kula4: return &assets.t[3];
        case Picture::Kula5: return &assets.t[4];
        case Picture::Kula6: return &assets.t[5];
        case Picture::Kula7: return &assets.t[6];
        case Picture::Uniwersal: return &assets.s1;
        case Picture::Target: return &assets.s2;
        case Picture::Przenikanie: return &assets.s3;
        case Picture::Pytanie: return &assets.s4;
        case Picture::Lod: return &assets.s11;
        case Picture::Jajo1: return &assets.s12;
        case Picture::Jajo2: return &assets.s13;
        case Picture::Spanie: return &assets.s14;
    }
    return nullptr;
}

}  // namespace bublarium
