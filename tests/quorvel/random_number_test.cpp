/*
 * Checks the order in which randomNumber::generateRandom hands out the whole numbers of a range.
 * Seeded and platform sources can only show that each number comes once, so exact orders are
 * tested with scripted draws. The last test swaps the installed source, which calls without a
 * source argument share, and must put it back.
 */
#include "quorvel/random_number.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace {

using quorvel::randomNumber;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The queue sits behind a shared_ptr so that copies of the returned source continue one sequence
// instead of each starting over. A list must hold enough values for the call, since front() on an
// empty deque is undefined.
quorvel::RandomSource draws(std::vector<double> values) {
    auto queue = std::make_shared<std::deque<double>>(values.begin(), values.end());
    return [queue] {
        double r = queue->front();
        queue->pop_front();
        return r;
    };
}

std::vector<int> range(int lo, int hi) {
    std::vector<int> v;
    for (int n = lo; n <= hi; ++n) v.push_back(n);
    return v;
}

TEST(RandomNumber, EveryShuffleHoldsEachNumberOnce) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        auto shuffled = randomNumber::generateRandom(1, 16, quorvel::seeded_random(seed));
        ASSERT_EQ(shuffled.size(), 16u) << seed;
        // Once sorted, a missing or repeated number shows up as a difference from the plain range.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_THAT(shuffled, ElementsAreArray(range(1, 16))) << seed;
    }
    auto from_the_platform = randomNumber::generateRandom(1, 16);
    std::sort(from_the_platform.begin(), from_the_platform.end());
    EXPECT_THAT(from_the_platform, ElementsAreArray(range(1, 16)));
}

// The index is the whole number nearest to r * (n - 1), a half going up.
TEST(RandomNumber, EachDrawTakesTheValueNearestToItsShareOfThePool) {
    struct Case {
        int lo, hi;
        std::vector<double> r;
        std::vector<int> expected;
    };
    // For {0.25, 0.5, 0} on 1..3: 0.25 * 2 = 0.5 goes up to index 1 and takes 2; 0.5 * 1 = 0.5
    // goes up to index 1 of {1, 3} and takes 3; 1 is left.
    const Case cases[] = {
        {1, 2, {0.4999, 0}, {1, 2}},
        {1, 2, {0.5, 0}, {2, 1}},              // a half goes up
        {1, 3, {0.2499, 0.4999, 0}, {1, 2, 3}},
        {1, 3, {0.25, 0.5, 0}, {2, 3, 1}},
        {1, 3, {0.75, 0, 0}, {3, 1, 2}},
        {5, 9, {0, 0, 0, 0, 0}, {5, 6, 7, 8, 9}},            // always the first left
        {5, 9, {0.99, 0.99, 0.99, 0.99, 0.99}, {9, 8, 7, 6, 5}},  // always the last left
        {-1, 1, {0.5, 0.9, 0.3}, {0, 1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(randomNumber::generateRandom(c.lo, c.hi, draws(c.r)), ElementsAreArray(c.expected))
            << c.lo << ".." << c.hi;
}

TEST(RandomNumber, TheEndsOfThePoolAreDrawnHalfAsOftenAsTheMiddle) {
    std::map<int, int> first;
    const int grid = 1000;
    for (int i = 0; i < grid; ++i) {
        // Midpoints keep r off the limits 0.25 and 0.75. With three numbers, i = 0 to 249 gives
        // index 0, 250 to 749 index 1 and 750 to 999 index 2.
        const double r = (i + 0.5) / grid;
        first[randomNumber::generateRandom(1, 3, draws({r, 0, 0})).front()]++;
    }
    EXPECT_EQ(first[1], 250);
    EXPECT_EQ(first[2], 500);
    EXPECT_EQ(first[3], 250);
}

TEST(RandomNumber, SmallAndEmptyRanges) {
    EXPECT_THAT(randomNumber::generateRandom(7, 7, draws({0.9})), ElementsAre(7));
    EXPECT_TRUE(randomNumber::generateRandom(8, 7, draws({})).empty());
}

TEST(RandomNumber, ADrawOutsideZeroToOneStaysInThePool) {
    // 1.0 * 2 picks index 2, the 3; -0.5 * 1 goes up to index 0, the 1; with one number left, 7 *
    // 0 is still index 0.
    EXPECT_THAT(randomNumber::generateRandom(1, 3, draws({1.0, -0.5, 7})), ElementsAre(3, 1, 2));
}

TEST(RandomNumber, TheInstalledSourceServesTheOneSourceFormAndCanBePutBack) {
    quorvel::RandomSource before = quorvel::set_random_source(quorvel::seeded_random(11));
    const auto first = randomNumber::generateRandom(1, 16);
    // The first call used up draws of the installed source, so a fresh one with the same seed is
    // needed to repeat the order.
    quorvel::set_random_source(quorvel::seeded_random(11));
    EXPECT_EQ(randomNumber::generateRandom(1, 16), first) << "the same seed gives the same order";
    EXPECT_EQ(randomNumber::generateRandom(1, 16, quorvel::seeded_random(11)), first);
    quorvel::RandomSource seeded = quorvel::set_random_source(before);
    EXPECT_TRUE(static_cast<bool>(seeded));
    // An empty source puts the platform's back rather than leaving none.
    quorvel::set_random_source({});
    EXPECT_EQ(randomNumber::generateRandom(1, 16).size(), 16u);
    quorvel::set_random_source(before);
}

}  // namespace
