/*
 * Draws every screen of the game into one sketch that the page paints, and acts at once as the
 * game's host, the menus' screen and the app's host. set_title records the round's title but shows
 * it only outside the menus, while show_menu shows the menu's title instead; both append the
 * pack's name. present relies on the state kept by the last draw_scene, so a frame's scene must be
 * drawn before it is presented.
 */
#include "web/page_host.hpp"

#include <iostream>

#include "board/round_catalogue.hpp"
#include "ground/state.hpp"
#include "history/round_history.hpp"
#include "menus/settings.hpp"
#include "screens/language.hpp"
#include "web/page_look.hpp"
#include "web/page_scene.hpp"

namespace bublarium {

PageHost::PageHost(State& s, PageSounds& sounds, const RecordTable& records, const RoundHistory* history)
    : sounds_(sounds), records_(records), history_(history), ceiling_shown_y_(static_cast<float>(s.poz_belki)) {}

void PageHost::play_pack(const RoundPack& pack) {
    pack_ = &pack;
    // Re-shows the current title with the new ending. While a menu is shown, the menu's title
    // keeps its old ending until the next show_menu.
    title_end_ = "      [" + pack.name + "]";
    set_title(title_);
}

// With no pack given, the built-in rounds are played.
const RoundPack& PageHost::rounds() const { return pack_ != nullptr ? *pack_ : built_in_pack(); }

void PageHost::set_title(const std::string& title) {
    title_ = title;
    if (!in_menu_) shown_ = bublarium::shown_title(title) + title_end_;
}

std::ostream& PageHost::console() { return std::cout; }

void PageHost::show_play() {
    in_menu_ = false;
    set_title(title_);
}

void PageHost::show_menu(const std::string& title) {
    in_menu_ = true;
    // The menu's title is shown as given, and the menu tune is asked for on every menu opened.
    shown_ = title + title_end_;
    sounds_.play_tune(PageTune::menus);
}

void PageHost::draw_scene(const State& state) {
    sketch_scene(sketch_, state, ceiling_shown_y_, sounds_.settings().pomoc_celowania);
    shown_state_ = &state;
}

void PageHost::draw_ball(const BallShape& shape) { sketch_ball(sketch_, shape); }

void PageHost::present() {
    if (shown_state_ != nullptr) {
        // A new record is flagged only when a history was given. A replay's messages ask for no
        // click.
        sketch_messages(sketch_, *shown_state_, history_ != nullptr && history_->new_record(*shown_state_), !replay_);
    }
}

void PageHost::overlay_frame(bool drawn) {
    // An undrawn frame restores the last drawn one, so the previous overlay line is wiped rather
    // than drawn over.
    if (drawn) shown_frame_ = sketch_;
    sketch_ = shown_frame_;
    const page_look::PlacedText& at = page_look::replay_overlay;
    // An empty line leaves the frame bare.
    if (!overlay_.empty()) sketch_.text(overlay_, at.x, at.y, at.look);
}

void PageHost::open_main_menu() { show_menu(shown_text(TextKey::main_menu_title)); }

void PageHost::open_round_menu() { show_menu(shown_text(TextKey::round_menu_title)); }

void PageHost::open_how_to_play() { show_menu(shown_text(TextKey::how_to_play)); }

void PageHost::draw_main_menu(int menu_wybor, bool legenda) { sketch_main_menu(sketch_, menu_wybor, legenda); }

void PageHost::open_settings() { show_menu(shown_text(TextKey::settings_label)); }

void PageHost::draw_reset_question(bool tak) { sketch_reset_question(sketch_, tak); }

void PageHost::draw_settings(const Settings& settings, int ustawienia_wybor) {
    sketch_settings(sketch_, settings, ustawienia_wybor);
}

SettingsChoices PageHost::settings_choices() const { return {largest_scale_setting, catalogue_codes()}; }

void PageHost::draw_round_menu(const Wheel& wheel) { sketch_round_menu(sketch_, wheel, records_); }

void PageHost::draw_how_to_play(int page) {
    // Cleared first, and then the page's picture for this page number is drawn from the corner.
    sketch_.clear();
    sketch_.picture(numbered(DataFile::jak_grac1, page), 0, 0);
}

}  // namespace bublarium
