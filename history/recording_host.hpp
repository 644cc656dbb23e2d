// The game window's host while rounds are recorded: it keeps the window's title and tells the round
// history what each main menu opened with Escape changed.
#pragma once

#include <string>

#include "game/forwarding_host.hpp"

namespace bublarium {

class RoundHistory;

class RecordingHost final : public ForwardingHost {
public:
    // `title` is the window's title as it opens.
    RecordingHost(Host& window, RoundHistory& history, std::string title);

    const std::string& title() const { return title_; }

    void set_title(const std::string& title) override;
    void main_menu(State& state) override;

private:
    RoundHistory& history_;
    std::string title_;
};

}  // namespace bublarium
