#include "history/recording_host.hpp"

#include <utility>

#include "ground/state.hpp"
#include "history/round_history.hpp"

namespace bublarium {

RecordingHost::RecordingHost(Host& window, RoundHistory& history, std::string title)
    : ForwardingHost(window), history_(history), title_(std::move(title)) {}

void RecordingHost::set_title(const std::string& title) {
    title_ = title;
    ForwardingHost::set_title(title);
}

void RecordingHost::main_menu(State& state) {
    const State before = state;
    ForwardingHost::main_menu(state);
    history_.menu_closed(before, state);
}

}  // namespace bublarium
