// The game window's host while rounds are recorded: it tells the round history what each main menu
// opened with Escape changed.
#pragma once

#include "game/forwarding_host.hpp"

namespace bublarium {

class RoundHistory;

class RecordingHost final : public ForwardingHost {
public:
    RecordingHost(Host& window, RoundHistory& history);

    void main_menu(State& state) override;

private:
    RoundHistory& history_;
};

}  // namespace bublarium
