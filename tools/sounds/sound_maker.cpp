/*
 * Turns each Sound into finished samples by building its effect's or tune's Mix and scaling that
 * Mix so its loudest sample lands on one of four shares of full scale. Since scaled_to sets the
 * peak rather than multiplying, how loud a Mix was built does not matter; only the share picked
 * here does.
 */
#include "sound_maker.hpp"

#include "effects.hpp"
#include "music.hpp"

namespace bublarium::sounds {

namespace {

// Peaks as a share of full scale: the music sits under the effects, the sounds heard most often
// stay soft and the end of a round stands out.
constexpr double music = 0.45;
constexpr double soft = 0.4;
constexpr double normal = 0.65;
constexpr double loud = 0.8;

}  // namespace

Samples make_sound(Sound sound) {
    switch (sound) {
        case Sound::shot: return shot().scaled_to(normal);
        case Sound::wall_bounce: return wall_bounce().scaled_to(soft);
        case Sound::ceiling_bounce: return ceiling_bounce().scaled_to(soft);
        case Sound::landing: return landing().scaled_to(soft);
        // pop(3) takes the lowest step: rank 0, base note 72, three blips. Each extra ball moves
        // one step up the scale, so pop(4) starts at 74.
        case Sound::pop_3: return pop(3).scaled_to(normal);
        case Sound::pop_4: return pop(4).scaled_to(normal);
        case Sound::pop_5: return pop(5).scaled_to(normal);
        case Sound::pop_6: return pop(6).scaled_to(normal);
        case Sound::pop_7: return pop(7).scaled_to(normal);
        // At 8 the rank reaches the top step (8 - 3 = 5) and the blips reach their limit of eight,
        // so a larger count would sound the same.
        case Sound::pop_8_or_more: return pop(8).scaled_to(normal);
        case Sound::falling_out: return falling_out().scaled_to(normal);
        case Sound::ice_thawed: return ice_thawed().scaled_to(normal);
        case Sound::egg_cracked: return egg_cracked().scaled_to(normal);
        case Sound::sleeper_woken: return sleeper_woken().scaled_to(normal);
        case Sound::universal_coloured: return universal_coloured().scaled_to(normal);
        case Sound::bonus_shots: return bonus_shots().scaled_to(normal);
        case Sound::pass_through_knock_off: return pass_through_knock_off().scaled_to(normal);
        case Sound::ceiling_dropping: return ceiling_dropping().scaled_to(loud);
        case Sound::countdown_at_one: return countdown_at_one().scaled_to(soft);
        case Sound::win: return win().scaled_to(loud);
        case Sound::loss: return loss().scaled_to(loud);
        case Sound::pause_on: return pause_on().scaled_to(soft);
        case Sound::pause_off: return pause_off().scaled_to(soft);
        case Sound::menu_move: return menu_move().scaled_to(soft);
        case Sound::menu_confirm: return menu_confirm().scaled_to(soft);
        case Sound::menu_locked: return menu_locked().scaled_to(normal);
        case Sound::play_music: return play_music().scaled_to(music);
        case Sound::menu_music: return menu_music().scaled_to(music);
    }
    // Reached only by a value outside the listed cases, which gives empty samples.
    return {};
}

}  // namespace bublarium::sounds
