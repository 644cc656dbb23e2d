#include "window/assets.hpp"

namespace bublarium {

Assets::Assets() {
    font.loadFromFile("pliki/czcionka.ttf");
    tl.loadFromFile("pliki/tlo.bmp");
    bl.loadFromFile("pliki/belka.bmp");
    bl2.loadFromFile("pliki/belka2.bmp");
    bl3.loadFromFile("pliki/belka3.bmp");
    t[0].loadFromFile("pliki/kula1.bmp");
    t[1].loadFromFile("pliki/kula2.bmp");
    t[2].loadFromFile("pliki/kula3.bmp");
    t[3].loadFromFile("pliki/kula4.bmp");
    t[4].loadFromFile("pliki/kula5.bmp");
    t[5].loadFromFile("pliki/kula6.bmp");
    t[6].loadFromFile("pliki/kula7.bmp");
    c1.loadFromFile("pliki/zderzenie.png");
    s1.loadFromFile("pliki/uniwersal.bmp");
    s2.loadFromFile("pliki/target.bmp");
    s3.loadFromFile("pliki/przenikanie.bmp");
    s4.loadFromFile("pliki/pytanie.bmp");
    s11.loadFromFile("pliki/lod.bmp");
    s12.loadFromFile("pliki/jajo1.bmp");
    s13.loadFromFile("pliki/jajo2.bmp");
    s14.loadFromFile("pliki/spanie.bmp");
    a1.loadFromFile("pliki/armata.png");
    tr.loadFromFile("pliki/trojkat.png");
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
