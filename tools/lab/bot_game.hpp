// One whole game of one round played by the bot, headless, from the round's start to its acknowledged end.
#pragma once

#include "board/round_catalogue.hpp"
#include "game/round_result.hpp"
#include "history/round_recorder.hpp"
#include "tools/lab/bot.hpp"

namespace bublarium::lab {


struct GameResult {
    RoundResult result = RoundResult::unfinished;
    int shots = 0;
    int score = 0;
    long long frames = 0;
};

// The game's random sequence is seeded with `seed` and the bot's generator with it too: one seed, one game.
// Uses the process's one game sequence: one game at a time per process. `round` is a round of `rounds`.
// A `recorder` gets every frame as the window's recorder gets it, so that the game can be kept as a replay.
GameResult play_game(int round, Strength strength, unsigned int seed, const RoundPack& rounds = built_in_pack(),
                     RoundRecorder* recorder = nullptr);

}  // namespace bublarium::lab
