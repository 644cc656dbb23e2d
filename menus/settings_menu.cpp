/*
 * Hit-tests points against the menu's rows and back line, and turns key presses and mouse events
 * into a chosen row and value steps. handle keeps the chosen row in wybor_ and passes each step to
 * change, which edits the menu's own copy of the settings: toggles flip, while volume, scale and
 * language step through bounded ranges. Only Escape and a click on the back line report leaving.
 */
#include "menus/settings_menu.hpp"

#include <algorithm>
#include <utility>

namespace bublarium {
namespace {

constexpr int settings_back_half_height = 10;

// The value `step` away from `value` within first..last; past the last with `round` back to the first.
int stepped(int value, int step, int first, int last, bool round) {
    // With round, only going past the last wraps, and a step below the first is clamped: volume
    // 100 with Enter gives 110, so 0, while Left at 0 stays 0.
    const int next = value + step;
    if (round && next > last) return first;
    return std::clamp(next, first, last);
}

}  // namespace

int settings_row_at(FieldPoint point) {
    if (point.x < settings_row_left || point.x > settings_row_right) return -1;
    for (int row = 0; row < settings_row_count; ++row) {
        // Row 2 centres at 76 + 2·27 = 130 and answers from 118 to 142, while the pixels between
        // rows, such as 89 and 90, answer -1.
        const int centre = settings_first_row_y + row * settings_row_spacing;
        if (point.y >= centre - settings_row_half_height && point.y <= centre + settings_row_half_height) return row;
    }
    return -1;
}

bool on_settings_back(FieldPoint point) {
    return point.x >= settings_row_left && point.x <= settings_row_right &&
           point.y >= settings_back_y - settings_back_half_height && point.y <= settings_back_y + settings_back_half_height;
}

SettingsMenu::SettingsMenu(const Settings& settings, SettingsChoices choices)
    : settings_(settings), choices_(std::move(choices)) {}

void SettingsMenu::change(int step, bool round) {
    switch (static_cast<SettingsRow>(wybor_)) {
        case SettingsRow::efekty: settings_.efekty = !settings_.efekty; break;
        case SettingsRow::muzyka: settings_.muzyka = !settings_.muzyka; break;
        case SettingsRow::glosnosc:
            settings_.glosnosc = stepped(settings_.glosnosc, step * volume_step, 0, full_volume, round);
            break;
        case SettingsRow::pelny_ekran: settings_.pelny_ekran = !settings_.pelny_ekran; break;
        case SettingsRow::skala:
            // A stored scale beyond what the screen offers is clamped first: 9 with a largest of 4
            // and Right gives 4.
            settings_.skala = stepped(std::clamp(settings_.skala, desktop_scale, choices_.largest_scale), step,
                                      desktop_scale, choices_.largest_scale, round);
            break;
        case SettingsRow::jezyk: {
            // Place 0 is the desktop's language, then the catalogues' in their order.
            const std::vector<std::string>& codes = choices_.languages;
            const auto found = std::find(codes.begin(), codes.end(), settings_.jezyk);
            // A code with no catalogue counts as place 0, so the next step lands on the first
            // catalogue; with codes de and pl, pl is place 2 and Enter wraps it to 0, the empty
            // code.
            const int place = found == codes.end() ? 0 : static_cast<int>(found - codes.begin()) + 1;
            const int next = stepped(place, step, 0, static_cast<int>(codes.size()), round);
            settings_.jezyk = next == 0 ? std::string() : codes[static_cast<std::size_t>(next - 1)];
            break;
        }
        case SettingsRow::celowanie_klawiatura: settings_.celowanie_klawiatura = !settings_.celowanie_klawiatura; break;
        case SettingsRow::pomoc_celowania: settings_.pomoc_celowania = !settings_.pomoc_celowania; break;
    }
}

bool SettingsMenu::handle(const MenuEvent& event) {
    if (event.type == MenuEventType::KeyPressed) {
        switch (event.key) {
            case MenuKey::Escape: return true;
            // Adding count − 1 keeps the remainder non-negative: Up from row 0 gives 7.
            case MenuKey::Up: wybor_ = (wybor_ + settings_row_count - 1) % settings_row_count; break;
            case MenuKey::Down: wybor_ = (wybor_ + 1) % settings_row_count; break;
            case MenuKey::Left: change(-1, false); break;
            case MenuKey::Right: change(+1, false); break;
            case MenuKey::Enter: change(+1, true); break;
            default: break;
        }
        return false;
    }
    if (event.type != MenuEventType::MouseMoved && event.type != MenuEventType::Clicked) return false;
    // The back line is tested before the rows, and only a click on it leaves; a move over it
    // changes nothing.
    if (event.type == MenuEventType::Clicked && on_settings_back(event.point)) return true;
    const int row = settings_row_at(event.point);
    if (row < 0) return false;
    wybor_ = row;
    if (event.type == MenuEventType::Clicked) {
        // The value's half nearer its start steps back, the other on; the name steps on all round.
        const int value_left = (settings_row_left + settings_row_right) / 2;
        if (event.point.x < value_left) {
            change(+1, true);
        } else {
            change(event.point.x < settings_value_centre_x ? -1 : +1, false);
        }
    }
    return false;
}

}  // namespace bublarium
