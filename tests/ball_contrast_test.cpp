// Every ball picture stands out from the game's darkened background: the contrast ratio of their mean
// colours, by relative luminance, is at least 3:1.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>

#include "ground/ball_shape.hpp"
#include "screens/data_files.hpp"
#include "window/ball_shapes.hpp"
#include "window/scene_objects.hpp"

namespace bublarium {
namespace {

// The lowest contrast ratio both tests accept.
constexpr double least_contrast = 3.0;

// Mean channel values, each from 0 to 1.
struct MeanColour {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The mean over the picture's opaque pixels, each channel from 0 to 1.
MeanColour mean_colour(const sf::Image& picture) {
    MeanColour sum;
    int count = 0;
    const sf::Vector2u size = picture.getSize();
    for (unsigned int y = 0; y < size.y; ++y) {
        for (unsigned int x = 0; x < size.x; ++x) {
            const sf::Color pixel = picture.getPixel(x, y);
            // Only fully opaque pixels count. Edges and shadows with any transparency are left out
            // of the mean.
            if (pixel.a == 255) {
                sum.r += pixel.r / 255.0;
                sum.g += pixel.g / 255.0;
                sum.b += pixel.b / 255.0;
                ++count;
            }
        }
    }
    // A picture with no opaque pixel gives black, all zeros, rather than dividing by zero.
    return count == 0 ? MeanColour{} : MeanColour{sum.r / count, sum.g / count, sum.b / count};
}

double linear(double channel) {
    // Turns an sRGB channel into linear light, e.g. 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4 ≈
    // 0.214. Values at or below 0.03928 take the straight division instead.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const MeanColour& colour) {
    // Relative luminance: the weights sum to 1, so white gives 1 and black 0.
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(const MeanColour& one, const MeanColour& other) {
    // Adding 0.05 keeps black from giving zero. White against black gives 1.05 / 0.05 = 21.
    const double a = luminance(one) + 0.05;
    const double b = luminance(other) + 0.05;
    // The larger over the smaller, so the ratio is at least 1 whichever colour is passed first.
    return std::max(a, b) / std::min(a, b);
}

sf::Image picture(DataFile file) {
    sf::Image image;
    // The picture is loaded from the BUBLARIUM_PLIKI folder. A failed load fails the EXPECT and
    // returns an empty image, whose mean is black.
    EXPECT_TRUE(image.loadFromFile(std::string(BUBLARIUM_PLIKI) + "/" + data_file(file).name)) << data_file(file).name;
    return image;
}

// The background as the game shows it: the picture darkened by the sprite's shade.
MeanColour shown_background() {
    const MeanColour drawn = mean_colour(picture(DataFile::tlo));
    // Each channel is scaled by background_shade over 255, so a shade of 255 leaves it unchanged.
    return {drawn.r * background_shade.r / 255.0, drawn.g * background_shade.g / 255.0,
            drawn.b * background_shade.b / 255.0};
}

MeanColour tinted(const MeanColour& colour, Tint tint) {
    const sf::Color by = fill_colour(tint);
    // Scaling the mean by the tint equals the mean of the tinted pixels, since the tint multiplies
    // each channel by a fixed factor.
    return {colour.r * by.r / 255.0, colour.g * by.g / 255.0, colour.b * by.b / 255.0};
}

TEST(BallContrast, EveryBallPictureStandsOutFromTheBackground) {
    const MeanColour background = shown_background();
    for (const DataFile ball :
         {DataFile::kula1, DataFile::kula2, DataFile::kula3, DataFile::kula4, DataFile::kula5, DataFile::kula6,
          DataFile::kula7, DataFile::uniwersal, DataFile::lod, DataFile::jajo1, DataFile::jajo2}) {
        const double ratio = contrast(mean_colour(picture(ball)), background);
        EXPECT_GE(ratio, least_contrast) << data_file(ball).name;
    }
}

// These are drawn tinted by the colour of their ball.
TEST(BallContrast, EveryTintedBallStandsOutFromTheBackground) {
    const MeanColour background = shown_background();
    // Each of these pictures is checked under all five plain-colour tints.
    for (const DataFile ball : {DataFile::target, DataFile::przenikanie, DataFile::pytanie, DataFile::spanie}) {
        const MeanColour drawn = mean_colour(picture(ball));
        for (const Tint tint : {Tint::Green, Tint::Yellow, Tint::Red, Tint::Blue, Tint::Cyan}) {
            const double ratio = contrast(tinted(drawn, tint), background);
            EXPECT_GE(ratio, least_contrast) << data_file(ball).name << " tint " << static_cast<int>(tint);
        }
    }
}

}  // namespace
}  // namespace bublarium
