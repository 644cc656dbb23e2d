// The one host without a window that every headless program derives from: nothing is shown, the title is
// kept as a string, the game's prints go into a buffer of the host's own or a given stream, the rounds are
// those of the given pack, and a menu is taken as closed at once by its close button (Escape has already
// set `kontynuacja`, nothing else changes).
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "board/round_catalogue.hpp"
#include "game/host.hpp"

namespace bublarium::kit {

class HeadlessHost : public Host {
public:
    // The game's prints kept in `printed()`.
    explicit HeadlessHost(const RoundPack& rounds = built_in_pack()) : rounds_(rounds), console_(&printed_) {}
    // The game's prints into `console`.
    explicit HeadlessHost(std::ostream& console, const RoundPack& rounds = built_in_pack())
        : rounds_(rounds), console_(&console) {}
    // The console may be the host's own buffer.
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    const std::string& title() const { return title_; }
    // What the game printed, when the host keeps it.
    std::ostringstream& printed() { return printed_; }
    const std::ostringstream& printed() const { return printed_; }

    void close_window() override { open_ = false; }
    bool window_open() const override { return open_; }
    void set_title(const std::string& title) override { title_ = title; }
    std::ostream& console() override { return *console_; }
    const RoundPack& rounds() const override { return rounds_; }
    void main_menu(State&) override {}
    void round_menu(State&) override {}
    bool shows_balls() const override { return false; }
    void draw_scene(const State&) override {}
    void draw_ball(const BallShape&) override {}
    void present() override {}

private:
    const RoundPack& rounds_;
    std::ostringstream printed_;
    std::ostream* console_;
    bool open_ = true;
    std::string title_ = "bublarium";
};

}  // namespace bublarium::kit
