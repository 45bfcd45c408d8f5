#pragma once

#include <functional>
#include <vector>

namespace quorvel {

// A source of random draws r with 0 <= r < 1.
using RandomSource = std::function<double()>;

// The shuffle utility. It keeps no state: every call draws afresh.
class randomNumber {
public:
    // The hi - lo + 1 numbers lo..hi, each exactly once, in an order drawn
    // from the platform's random numbers (see random_source()). Empty when
    // lo is above hi.
    static std::vector<int> generateRandom(int lo, int hi);
    // The same, drawing from `random`.
    static std::vector<int> generateRandom(int lo, int hi, const RandomSource& random);
};

// The source that generateRandom(lo, hi) draws on: a generator seeded from
// the device's entropy, unless replaced.
const RandomSource& random_source();
// Replaces that source and returns the one it replaces. Headless replays and
// tests install a seeded source here so that a shuffle comes out the same
// every run; the game itself never calls this.
RandomSource set_random_source(RandomSource source);
// A reproducible source: the standard 32-bit Mersenne Twister seeded with
// `seed`, each draw divided by 2^32.
RandomSource seeded_random(unsigned seed);
// The seed of headless replays: a recorded play-through meets the same
// shuffles on every run when its game draws from seeded_random(replay_seed).
inline constexpr unsigned replay_seed = 2;

}  // namespace quorvel
