/*
 * Loads the font once and the pictures for a drawing scale, and maps a ball Picture to its texture
 * in the balls array.
 */
#include "window/assets.hpp"

#include <cstddef>

#include "screens/data_files.hpp"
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
    // Index 0 stands for Picture::None and is left unloaded, so the loop starts at 1.
    for (std::size_t n = 1; n < balls.size(); ++n) {
        load_picture(balls[n], picture_file(static_cast<Picture>(n)), drawn_at);
    }
    load_picture(c1, DataFile::zderzenie, drawn_at);
    load_picture(a1, DataFile::armata, drawn_at);
    load_picture(tr, DataFile::trojkat, drawn_at);
}

const sf::Texture* ball_texture(const Assets& assets, Picture picture) {
    // None gives nullptr; any other picture indexes balls by its enum value.
    return picture == Picture::None ? nullptr : &assets.balls[static_cast<std::size_t>(picture)];
}

}  // namespace bublarium
