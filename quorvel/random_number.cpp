#include "quorvel/random_number.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace quorvel {

namespace {

RandomSource entropy_random() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return static_cast<double>((*engine)()) / 4294967296.0; };
}

RandomSource& installed() {
    static RandomSource source = entropy_random();
    return source;
}

}  // namespace

const RandomSource& random_source() { return installed(); }

RandomSource set_random_source(RandomSource source) {
    RandomSource before = std::move(installed());
    installed() = source ? std::move(source) : entropy_random();
    return before;
}

RandomSource seeded_random(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return static_cast<double>((*engine)()) / 4294967296.0; };
}

std::vector<int> randomNumber::generateRandom(int lo, int hi) { return generateRandom(lo, hi, random_source()); }

std::vector<int> randomNumber::generateRandom(int lo, int hi, const RandomSource& random) {
    std::vector<int> pool, result;
    if (lo > hi) return result;
    for (int v = lo; v <= hi; ++v) pool.push_back(v);
    result.reserve(pool.size());
    while (!pool.empty()) {
        // The index nearest to r * (n - 1), a half going up: the two ends of
        // the pool are drawn half as often as the values between them.
        const double r = random();
        const auto last = static_cast<double>(pool.size() - 1);
        // A source that breaks 0 <= r < 1 is held to the pool's ends.
        const double nearest = std::clamp(std::floor(r * last + 0.5), 0.0, last);
        const auto index = static_cast<std::size_t>(nearest);
        result.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return result;
}

}  // namespace quorvel
