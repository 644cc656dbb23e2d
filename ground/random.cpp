/*
 * Keeps one RandomSequence in a function-local static, seeded with 1 on first use, so draws taken
 * before seed_random follow seed 1.
 */
#include "ground/random.hpp"

#include "ground/random_sequence.hpp"

namespace bublarium {
namespace {

RandomSequence& game_sequence() {
    static RandomSequence sequence;
    return sequence;
}

}  // namespace

void seed_random(unsigned int seed) { game_sequence().seed_with(seed); }

int draw_random() { return game_sequence().draw(); }

// A copy by value: later draws leave it untouched until restore_random assigns it back.
RandomSequence saved_random() { return game_sequence(); }

void restore_random(const RandomSequence& saved) { game_sequence() = saved; }

}  // namespace bublarium
