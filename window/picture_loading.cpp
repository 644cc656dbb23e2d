#include "window/picture_loading.hpp"

namespace bublarium {

void load_picture(sf::Texture& texture, DataFile file) {
    if (texture.loadFromFile(data_path(file))) {
        smooth_picture(texture);
    }
}

void smooth_picture(sf::Texture& texture) {
    texture.setSmooth(true);
    texture.generateMipmap();
}

void show_picture(sf::Sprite& sprite, const sf::Texture& texture) {
    sprite.setTexture(texture, true);
    sprite.setScale(1.0f / picture_scale, 1.0f / picture_scale);
}

void set_field_origin(sf::Sprite& sprite, float x, float y) { sprite.setOrigin(x * picture_scale, y * picture_scale); }

}  // namespace bublarium
