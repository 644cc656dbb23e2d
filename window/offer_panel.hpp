// The first start's offer over the title menu: a line on a panel across the field.
#pragma once

#include <string>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

namespace bublarium {

class OfferPanel {
public:
    OfferPanel();

    void show(const std::string& line) { line_ = line; }
    bool shown() const { return !line_.empty(); }
    // Over the frame drawn, in the field's coordinates.
    void draw(sf::RenderTarget& target) const;

private:
    sf::Font font_;
    std::string line_;
};

}  // namespace bublarium
