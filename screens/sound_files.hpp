// The game's sound files under pliki/: what the sound generator writes and the game plays.
#pragma once

#include <array>
#include <cstddef>

namespace bublarium::sounds {

// One sound per thing the player should hear, in the order of the table below.
enum class Sound {
    // Each enumerator's value, from 0 upward in this order, is the index of its row in
    // sound_files; pop_3 through pop_8_or_more must stay consecutive and in rising group size,
    // because pop_sound reaches them by adding a count to pop_3.
    shot,
    wall_bounce,
    ceiling_bounce,
    landing,
    pop_3,
    pop_4,
    pop_5,
    pop_6,
    pop_7,
    pop_8_or_more,
    falling_out,
    ice_thawed,
    egg_cracked,
    sleeper_woken,
    universal_coloured,
    bonus_shots,
    pass_through_knock_off,
    ceiling_dropping,
    countdown_at_one,
    win,
    loss,
    pause_on,
    pause_off,
    menu_move,
    menu_confirm,
    menu_locked,
    play_music,
    menu_music,
};

// Effects play once; music plays on in a loop, so its end joins its start.
enum class SoundKind { effect, music };

// One row of the table: the sound it serves, its file path under pliki/, whether it plays once or
// loops, and a short English note of when it is heard.
struct SoundFile {
    Sound sound;
    const char* name;  // relative to pliki/
    SoundKind kind;
    const char* purpose;
};

// Every file is 16-bit PCM mono at this rate.
inline constexpr int sample_rate = 22050;

// The element type and size are deduced from the rows, so each new Sound needs its row here at the
// same place; table_follows_enum below checks the order at compile time.
inline constexpr std::array sound_files{
    SoundFile{Sound::shot, "dzwieki/strzal.wav", SoundKind::effect, "shot fired"},
    SoundFile{Sound::wall_bounce, "dzwieki/odbicie_od_sciany.wav", SoundKind::effect, "wall bounce"},
    SoundFile{Sound::ceiling_bounce, "dzwieki/odbicie_od_sufitu.wav", SoundKind::effect, "ceiling bounce"},
    SoundFile{Sound::landing, "dzwieki/ladowanie.wav", SoundKind::effect, "shot landed"},
    SoundFile{Sound::pop_3, "dzwieki/pekniecie3.wav", SoundKind::effect, "group of 3 popped"},
    SoundFile{Sound::pop_4, "dzwieki/pekniecie4.wav", SoundKind::effect, "group of 4 popped"},
    SoundFile{Sound::pop_5, "dzwieki/pekniecie5.wav", SoundKind::effect, "group of 5 popped"},
    SoundFile{Sound::pop_6, "dzwieki/pekniecie6.wav", SoundKind::effect, "group of 6 popped"},
    SoundFile{Sound::pop_7, "dzwieki/pekniecie7.wav", SoundKind::effect, "group of 7 popped"},
    SoundFile{Sound::pop_8_or_more, "dzwieki/pekniecie8.wav", SoundKind::effect, "group of 8 or more popped"},
    SoundFile{Sound::falling_out, "dzwieki/spadanie.wav", SoundKind::effect, "balls falling out"},
    SoundFile{Sound::ice_thawed, "dzwieki/rozmrozenie.wav", SoundKind::effect, "ice thawed"},
    SoundFile{Sound::egg_cracked, "dzwieki/pekniecie_jaja.wav", SoundKind::effect, "egg cracked"},
    SoundFile{Sound::sleeper_woken, "dzwieki/pobudka.wav", SoundKind::effect, "sleeping ball woken"},
    SoundFile{Sound::universal_coloured, "dzwieki/pokolorowanie.wav", SoundKind::effect, "universal ball coloured"},
    SoundFile{Sound::bonus_shots, "dzwieki/premia.wav", SoundKind::effect, "bonus shots gained"},
    SoundFile{Sound::pass_through_knock_off, "dzwieki/stracenie.wav", SoundKind::effect,
              "ball knocked off by a pass-through shot"},
    SoundFile{Sound::ceiling_dropping, "dzwieki/opadanie_sufitu.wav", SoundKind::effect, "ceiling starts to drop"},
    SoundFile{Sound::countdown_at_one, "dzwieki/odliczanie_1.wav", SoundKind::effect, "countdown reached 1"},
    SoundFile{Sound::win, "dzwieki/wygrana.wav", SoundKind::effect, "round won"},
    SoundFile{Sound::loss, "dzwieki/przegrana.wav", SoundKind::effect, "round lost"},
    SoundFile{Sound::pause_on, "dzwieki/pauza.wav", SoundKind::effect, "pause on"},
    SoundFile{Sound::pause_off, "dzwieki/wznowienie.wav", SoundKind::effect, "pause off"},
    SoundFile{Sound::menu_move, "dzwieki/menu_ruch.wav", SoundKind::effect, "moving in a menu"},
    SoundFile{Sound::menu_confirm, "dzwieki/menu_wybor.wav", SoundKind::effect, "menu choice confirmed"},
    SoundFile{Sound::menu_locked, "dzwieki/menu_zablokowana.wav", SoundKind::effect, "locked round chosen"},
    SoundFile{Sound::play_music, "dzwieki/muzyka_gra.wav", SoundKind::music, "music during a round"},
    SoundFile{Sound::menu_music, "dzwieki/muzyka_menu.wav", SoundKind::music, "music in the menus"},
};

// True when every row's sound equals that row's index and the last row holds menu_music, so a
// table that is out of order or stops before menu_music fails the static_assert and does not
// compile.
constexpr bool table_follows_enum() {
    for (std::size_t i = 0; i < sound_files.size(); ++i) {
        if (static_cast<std::size_t>(sound_files[i].sound) != i) return false;
    }
    return sound_files.back().sound == Sound::menu_music;
}
static_assert(table_follows_enum(), "sound_files lists every Sound once, in the enum's order");

// Indexes the table directly by the enumerator's value, which the check above makes the row of
// that sound.
constexpr const SoundFile& sound_file(Sound sound) { return sound_files[static_cast<std::size_t>(sound)]; }

// Bigger groups pop higher; from 8 balls on the pitch stays.
constexpr Sound pop_sound(int balls) {
    constexpr int smallest_group = 3;
    // Groups under three count as three. For example, 5 balls give step 2 and pop_5, and 2 balls
    // give step 0 and pop_3.
    const int step = balls < smallest_group ? 0 : balls - smallest_group;
    const int highest = static_cast<int>(Sound::pop_8_or_more) - static_cast<int>(Sound::pop_3);
    // highest is 5, the distance from pop_3 to pop_8_or_more, so 12 balls give step 9, capped to
    // 5, which is pop_8_or_more.
    return static_cast<Sound>(static_cast<int>(Sound::pop_3) + (step < highest ? step : highest));
}

}  // namespace bublarium::sounds
