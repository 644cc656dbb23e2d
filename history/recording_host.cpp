/*
 * Wraps the window's main menu so that the round history learns the state before and after it.
 */
#include "history/recording_host.hpp"

#include "ground/state.hpp"
#include "history/round_history.hpp"

namespace bublarium {

RecordingHost::RecordingHost(Host& window, RoundHistory& history) : ForwardingHost(window), history_(history) {}

void RecordingHost::main_menu(State& state) {
    const State before = state;
    ForwardingHost::main_menu(state);
    history_.menu_closed(before, state);
}

}  // namespace bublarium
