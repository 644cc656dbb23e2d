/*
 * Routes SFML's error stream through a buffer that gathers characters into lines and writes each
 * finished line to standard error, unless it equals the vertical sync note exactly; a last line
 * without a newline stays held and is never written.
 */
#include "window/sfml_messages.hpp"

#include <iostream>
#include <streambuf>
#include <string>

#include <SFML/System/Err.hpp>

namespace bublarium {
namespace {

const std::string vertical_sync_note = "Setting vertical sync not supported\n";

// Passes whole lines on to standard error, leaving the note out.
class LinesWithoutNote : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        line_ += traits_type::to_char_type(c);
        if (traits_type::to_char_type(c) == '\n') {
            if (line_ != vertical_sync_note) std::cerr << line_ << std::flush;
            line_.clear();
        }
        return c;
    }

private:
    std::string line_;
};

}  // namespace

void leave_out_vertical_sync_note() {
    // Static, so the buffer outlives every later write to sf::err() for the rest of the run.
    static LinesWithoutNote lines;
    sf::err().rdbuf(&lines);
}

}  // namespace bublarium
