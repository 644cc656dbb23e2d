// One whole game of one round played by the bot, headless, from the round's start to its acknowledged end:
// what the lab plays, what its benchmark counts and what the tests of the bot play.
#pragma once

#include "board/round_catalogue.hpp"
#include "history/round_recorder.hpp"
#include "kit/bot.hpp"
#include "kit/play_round.hpp"

namespace bublarium::kit {

// The game's random sequence is seeded with `seed` and the bot's generator with it too: one seed, one game.
// Uses the process's one game sequence: one game at a time per process. `round` is a round of `rounds`.
// A `recorder` gets every frame as the window's recorder gets it, so that the game can be kept as a replay.
RoundOutcome play_bot_round(int round, Strength strength, unsigned int seed, const RoundPack& rounds = built_in_pack(),
                            RoundRecorder* recorder = nullptr);

}  // namespace bublarium::kit
