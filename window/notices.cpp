/*
 * Keeps a block of file messages and a sound sign, each with its own frame countdown. add wraps
 * and trims lines and restarts the block's count, and show_sign restarts the sign's. draw, called
 * once a frame, counts both down and paints what is still due, the sign first, then the block.
 */
#include "window/notices.hpp"

#include <sstream>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include "ground/geometry.hpp"
#include "screens/data_files.hpp"
#include "screens/run_settings.hpp"
#include "screens/settings_look.hpp"
#include "window/look_colour.hpp"
#include "window/scaled_drawing.hpp"

namespace bublarium {
namespace {

// 360 frames, which is six seconds at sixty frames a second.
constexpr int shown_frames = 6 * 60;
// The notices are lettered as the sound's sign.
const sf::Color band = sfml_colour(sign_band);
const sf::Color letters = sfml_colour(sign_letters);
constexpr unsigned int letter_size = sign_letter_size;
constexpr float line_height = 11;
constexpr float margin = 4;
// As many letters as fit in the field's width at that size.
constexpr std::size_t letters_a_line = 62;
constexpr std::size_t lines_shown = 8;

// The words of `line` in lines of at most letters_a_line characters; a longer word stands alone.
std::vector<std::string> wrapped(const std::string& line) {
    // Starting from one empty line means a line with no words still yields one empty line.
    std::vector<std::string> lines{""};
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        // With 60 letters on the line, a 3-letter word needs 60 + 1 + 3 = 64 > 62 and starts a new
        // line; an empty line takes any word, however long.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > letters_a_line) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
    }
    return lines;
}

}  // namespace

Notices::Notices() { load(font_, DataFile::czcionka); }

void Notices::add(const std::vector<std::string>& lines) {
    // An empty list leaves both the lines and the countdown as they are.
    if (lines.empty()) return;
    for (const std::string& line : lines) {
        for (std::string& piece : wrapped(line)) lines_.push_back(std::move(piece));
    }
    // Keeps only the newest eight: with 10 lines, the first 2 go.
    if (lines_.size() > lines_shown) lines_.erase(lines_.begin(), lines_.end() - lines_shown);
    frames_left_ = shown_frames;
}

void Notices::show_sign(const std::string& text) {
    sign_ = text;
    sign_frames_left_ = sign_frames;
}

void Notices::draw(sf::RenderTarget& target) {
    if (sign_frames_left_ > 0) {
        --sign_frames_left_;
        sf::Text text(sf::String::fromUtf8(sign_.begin(), sign_.end()), font_, letter_size);
        text.setFillColor(letters);
        text.setPosition(sign_left + margin, sign_top + margin / 2);
        // The band is as wide as the sign's letters plus a margin on each side.
        sf::RectangleShape back({text.getLocalBounds().width + 2 * margin, sign_height});
        back.setFillColor(band);
        back.setPosition(sign_left, sign_top);
        target.draw(back);
        draw_text(target, text);
    }
    if (frames_left_ == 0) return;
    // The frame that brings the count to 0 clears the lines and draws nothing, so a block is drawn
    // on 359 of its 360 frames.
    if (--frames_left_ == 0) {
        lines_.clear();
        return;
    }
    // The band grows with the lines: 3 lines give 8 + 3 × 11 = 41 pixels.
    sf::RectangleShape back({static_cast<float>(window_size), 2 * margin + line_height * lines_.size()});
    back.setFillColor(band);
    target.draw(back);
    sf::Text text;
    text.setFont(font_);
    text.setCharacterSize(letter_size);
    text.setFillColor(letters);
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        text.setString(sf::String::fromUtf8(lines_[n].begin(), lines_[n].end()));
        text.setPosition(margin, margin + line_height * static_cast<float>(n));
        draw_text(target, text);
    }
}

}  // namespace bublarium
