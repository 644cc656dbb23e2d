#include "screens/application.hpp"

#include <ctime>

#include "files/file_report.hpp"
#include "history/round_history.hpp"
#include "menus/progress_file.hpp"
#include "screens/language.hpp"

namespace bublarium {

namespace {

constexpr int closed_status = 0;
constexpr int quit_status = 1;

// In the language shown, as every line the window shows.
void say(const ResetCopy& copy) {
    if (copy.copy.empty()) {
        report_file_problem(std::string("bublarium: ") + shown_text(TextKey::reset_not_done) + copy.path + ": " +
                            copy.why);
    } else {
        report_file_problem(std::string("bublarium: ") + shown_text(TextKey::reset_copy_kept) + copy.copy);
    }
}

}  // namespace

Application::Application(State& s, AppHost& host, const RoundsInPlay& rounds, RoundHistory& history)
    : s_(s), host_(host), rounds_(rounds), history_(history), unlocked_(s.wybor_lvl) {
    menus_.emplace(s_, host_.menus(), rounds_, MenusStart::main_menu);
}

AppStep Application::step(const AppInput& input) {
    if (menus_) {
        return menus_frame(input);
    }
    const FrameInput frame_input = game_input(input);
    // Each round recorded is seeded from the time as it starts, and keeps that seed.
    history_.before_frame(s_, frame_input, host_.game_title(), std::time(nullptr));
    frame_.emplace(s_, frame_input);
    return go_on();
}

AppStep Application::menus_frame(const AppInput& input) {
    if (input.closed()) {
        return game_over(closed_status);
    }
    const std::optional<MenusEnd> end = menus_->step(menu_events(input));
    if (const std::optional<ResetCopy> copy = menus_->take_reset_copy()) say(*copy);
    if (!end) {
        return {std::nullopt, menus_->drawn()};
    }
    menus_.reset();
    if (*end == MenusEnd::process_end) {
        history_.end();
        return {quit_status, false};
    }
    host_.show_play();
    // A round the menus start begins unpaused: a pause left on from the round before, ended or not,
    // would freeze the new round's numbers, next ball and aim guide as the old one left them.
    if (s_.pierwszy || round_ended_) s_.pause = false;
    round_ended_ = false;
    // What the menus unlocked or locked they have saved themselves.
    unlocked_ = s_.wybor_lvl;
    if (before_menu_) {
        history_.menu_closed(*before_menu_, s_);
        before_menu_.reset();
    }
    // At start-up no frame waits: the first frame of play comes with the next input.
    return frame_ ? go_on() : AppStep{std::nullopt, false};
}

// The stopped frame runs on to its end or to the next menu it opens.
AppStep Application::go_on() {
    switch (frame_->go_on(host_.game())) {
        case MenuCall::main_menu:
            before_menu_ = s_;
            menus_.emplace(s_, host_.menus(), rounds_, MenusStart::main_menu);
            return {std::nullopt, false};
        case MenuCall::round_menu:
            round_ended_ = true;
            menus_.emplace(s_, host_.menus(), rounds_, MenusStart::round_menu);
            return {std::nullopt, false};
        case MenuCall::none: break;
    }
    host_.play_cues(frame_->cues(), s_.pause);
    frame_.reset();
    history_.after_frame(s_);
    save_new_unlocks();
    if (!host_.game().window_open()) {
        return game_over(closed_status);
    }
    return {};
}

void Application::save_new_unlocks() {
    bool new_unlock = false;
    for (int n = 1; n <= round_count; ++n) new_unlock = new_unlock || (s_.wybor_lvl[n] && !unlocked_[n]);
    unlocked_ = s_.wybor_lvl;
    if (new_unlock) save_progress(rounds_, s_.wybor_lvl);
}

// The window closed: the round being recorded is kept, and so is an unlock the round menu has not saved yet.
AppStep Application::game_over(int status) {
    history_.end();
    save_progress(rounds_, s_.wybor_lvl);
    return {status, false};
}

}  // namespace bublarium
