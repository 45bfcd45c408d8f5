// Level 2's mini-puzzles: the four locks' goals and conditions, and the
// tile swap on known shuffles.
#include <algorithm>
#include <deque>

#include "tests/level2/level2_fixture.h"

namespace level2_test {
namespace {

// Taps that step a part from frame 1 to `frame`.
std::string set_to(const std::string& part, int frame) {
    std::string s;
    for (int i = 1; i < frame; ++i) s += "tap level." + part + "\n";
    return s;
}

std::string set_all(const std::string& puzzle, const std::string& prefix, std::initializer_list<int> frames) {
    std::string s;
    int k = 1;
    for (int f : frames) s += set_to(puzzle + "." + prefix + std::to_string(k++), f);
    return s;
}

// A source whose draws make generateRandom(1, 16) return exactly `orders`,
// one after the other: draw j of a pool of n gives the index nearest to
// r * (n - 1), so r = (j - 0.25) / (n - 1) picks index j.
quorvel::RandomSource source_for(std::vector<std::vector<int>> orders) {
    auto draws = std::make_shared<std::deque<double>>();
    for (const auto& order : orders) {
        std::vector<int> pool;
        for (int v = 1; v <= 16; ++v) pool.push_back(v);
        for (int value : order) {
            const auto it = std::find(pool.begin(), pool.end(), value);
            const auto j = static_cast<double>(it - pool.begin());
            const auto n = static_cast<double>(pool.size());
            draws->push_back(n > 1 ? std::max(0.0, (j - 0.25) / (n - 1)) : 0);
            pool.erase(it);
        }
    }
    return [draws] {
        double r = draws->front();
        draws->pop_front();
        return r;
    };
}

std::vector<int> tile_frames(const rt::Clip& puzzle) {
    std::vector<int> out;
    for (int k = 1; k <= 16; ++k) out.push_back(puzzle.child("r" + std::to_string(k)).current_frame());
    return out;
}

TEST_F(Level2Test, TheSwitchLockNeedsTheFourOrnamentsInHandAtThePress) {
    give({3, 4, 5});
    ASSERT_TRUE(enter("zoom5"));
    ASSERT_TRUE(play("wait 100\n" + set_all("soll1", "s", {3, 4, 2, 2}) + "wait 400\n"));
    EXPECT_FALSE(level().open[1]);
    EXPECT_EQ(level().scene(), "zoom5");

    // Back with the fourth ornament: a fresh lock, set again.
    give({6});
    ASSERT_TRUE(enter("zoom5"));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(at("soll1.s" + std::to_string(k)).current_frame(), 1);
    const int before = interstitials();
    ASSERT_TRUE(play("wait 100\n" + set_all("soll1", "s", {3, 4, 2, 2})));
    EXPECT_EQ(interstitials() - before, 1) << "at the moment of success";
    EXPECT_FALSE(level().open[1]);
    ASSERT_TRUE(play("tap level.soll1.s1\nwait 299\n"));
    EXPECT_EQ(at("soll1.s1").current_frame(), 3) << "a solved lock takes no presses";
    EXPECT_EQ(level().scene(), "zoom5");
    game->wait_ms(1);
    EXPECT_TRUE(level().open[1]);
    EXPECT_EQ(level().scene(), "zoom6");
    EXPECT_TRUE(held_items().empty()) << "the hook took the four ornaments";
    EXPECT_EQ(interstitials() - before, 1);
}

TEST_F(Level2Test, TheLettersLockWantsTheCalendarTurnedToItsDate) {
    ASSERT_TRUE(enter("zoom17"));
    const std::string date = "wait 100\n" + set_all("soll3", "l", {14, 15, 22, 3, 7});
    ASSERT_TRUE(play(date + "wait 400\n"));
    EXPECT_FALSE(level().open[31]);

    level().open[14] = true;
    ASSERT_TRUE(enter("zoom17"));
    // The digit wheels have ten states: the tenth press wraps to the first.
    ASSERT_TRUE(play("wait 100\n" + set_to("soll3.l4", 11)));
    EXPECT_EQ(at("soll3.l4").current_frame(), 1);
    ASSERT_TRUE(enter("zoom17"));
    ASSERT_TRUE(play(date + "wait 300\n"));
    EXPECT_TRUE(level().open[31]);
    EXPECT_EQ(level().scene(), "zoom18");
    EXPECT_EQ(at("cup.cu2").current_frame(), 2);
}

TEST_F(Level2Test, TheWordLockOpensOnlyOnceTheAdventBoxGlows) {
    ASSERT_TRUE(enter("zoom20"));
    const std::string word = "wait 100\n" + set_all("soll4", "l", {8, 1, 16, 16, 25});
    ASSERT_TRUE(play(word + "wait 400\n"));
    EXPECT_FALSE(level().open[3]);
    level().use[9] = true;
    ASSERT_TRUE(enter("zoom20"));
    ASSERT_TRUE(play(word + "wait 300\n"));
    EXPECT_TRUE(level().open[3]);
    EXPECT_EQ(level().scene(), "zoom21");
    EXPECT_TRUE(at("glass.num.thing1").visible);
}

// The clue-board lock: wheels 1 to 3 on the clue values in the order found.
TEST_F(Level2Test, TheClueBoardLockFollowsTheFindingOrderAndNeedsAllThreeClues) {
    auto& l = level();
    give({1, 13, 14});
    l.open[6] = true;
    l.record_clue(1);
    l.record_clue(2);  // two clues found: 6, 2
    ASSERT_TRUE(enter("zoom22"));
    ASSERT_TRUE(play("wait 100\n" + set_all("soll5", "l", {6, 2, 3}) + "wait 400\n"));
    EXPECT_FALSE(l.open[17]) << "with two values the code is not complete";

    l.record_clue(3);  // 6, 2, 3
    ASSERT_TRUE(enter("zoom22"));
    // The right values in another order do not open it.
    ASSERT_TRUE(play("wait 100\n" + set_all("soll5", "l", {2, 3, 6}) + "wait 400\n"));
    EXPECT_FALSE(l.open[17]);
    ASSERT_TRUE(enter("zoom22"));
    ASSERT_TRUE(play("wait 100\n" + set_all("soll5", "l", {6, 2, 3}) + "wait 300\n"));
    EXPECT_TRUE(l.open[17]);
    EXPECT_EQ(l.scene(), "zoom23");
    EXPECT_TRUE(held_items().empty()) << "the hook took the letter and both notes";
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(at("cup.cn.n" + std::to_string(i)).current_frame(), l.clarray[static_cast<std::size_t>(i - 1)]);
}

TEST_F(Level2Test, TheClueBoardLockNeedsTheLetterAndBothNotesInHand) {
    auto& l = level();
    give({1, 13});
    l.open[6] = true;
    for (int c = 1; c <= 3; ++c) l.record_clue(c);
    ASSERT_TRUE(enter("zoom22"));
    ASSERT_TRUE(play("wait 100\n" + set_all("soll5", "l", {6, 2, 3}) + "wait 400\n"));
    EXPECT_FALSE(l.open[17]);
}

class TileTest : public Level2Test {
protected:
    // Enters the tile puzzle with the tile board already in its socket.
    rt::Clip& tiles_with(std::vector<std::vector<int>> orders) {
        quorvel::set_random_source(source_for(std::move(orders)));
        level().use[5] = true;
        EXPECT_TRUE(enter("zoom14"));
        game->wait_ms(1);
        return at("soll2");
    }
};

std::vector<int> identity() {
    std::vector<int> v;
    for (int n = 1; n <= 16; ++n) v.push_back(n);
    return v;
}

TEST_F(TileTest, TilesStartOnTheShuffleAndTwoTapsSwapTheirPictures) {
    std::vector<int> order = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15};
    rt::Clip& puzzle = tiles_with({order});
    EXPECT_EQ(tile_frames(puzzle), order);

    // The same tile twice changes nothing and ends the pair.
    ASSERT_TRUE(play("tap level.soll2.r1\ntap level.soll2.r1\n"));
    EXPECT_EQ(tile_frames(puzzle), order);
    ASSERT_TRUE(play("tap level.soll2.r15\ntap level.soll2.r16\n"));
    std::swap(order[14], order[15]);
    EXPECT_EQ(tile_frames(puzzle), order);
    // Tile 2 still shows 1: not solved.
    game->wait_ms(400);
    EXPECT_FALSE(level().open[18]);

    const int before = interstitials();
    ASSERT_TRUE(play("tap level.soll2.r1\ntap level.soll2.r2\n"));
    EXPECT_EQ(interstitials() - before, 1);
    game->wait_ms(300);
    EXPECT_TRUE(level().open[18]);
    EXPECT_EQ(level().scene(), "zoom15");
}

TEST_F(TileTest, TilesOneThirteenAndSixteenAreNotTested) {
    std::vector<int> order = identity();
    order[0] = 16;
    order[12] = 1;
    order[15] = 13;
    rt::Clip& puzzle = tiles_with({order});
    const int before = interstitials();
    // A shuffle that already meets the goal is solved by the first tap.
    ASSERT_TRUE(play("tap level.soll2.r5\n"));
    EXPECT_EQ(interstitials() - before, 1);
    // After success no tile reacts, and the success steps run once.
    ASSERT_TRUE(play("tap level.soll2.r7\ntap level.soll2.r8\n"));
    EXPECT_EQ(puzzle.child("r7").current_frame(), 7);
    EXPECT_EQ(interstitials() - before, 1);
    game->wait_ms(300);
    EXPECT_TRUE(level().open[18]);
    EXPECT_EQ(level().scene(), "zoom15");
    const auto pushes = level().backarray.size();
    game->wait_ms(1000);
    EXPECT_EQ(level().backarray.size(), pushes) << "no second move to the scene";
}

TEST_F(TileTest, EachShowingDrawsAFreshShuffleAndForgetsAWaitingTap) {
    std::vector<int> first = identity(), second = identity();
    std::swap(first[1], first[2]);    // tiles 2 and 3 exchanged
    std::swap(second[3], second[4]);  // tiles 4 and 5 exchanged
    rt::Clip& puzzle = tiles_with({first, second});
    EXPECT_EQ(tile_frames(puzzle), first);
    ASSERT_TRUE(play("tap level.soll2.r2\n"));  // a first tap waits
    ASSERT_TRUE(play("tap level.back_btn\ntap level.zss6\nwait 1\n"));
    rt::Clip& again = at("soll2");
    EXPECT_EQ(tile_frames(again), second);
    // A waiting tap from the last showing would swap tile 2 with tile 4 here.
    ASSERT_TRUE(play("tap level.soll2.r4\ntap level.soll2.r5\n"));
    game->wait_ms(300);
    EXPECT_TRUE(level().open[18]);
}

}  // namespace
}  // namespace level2_test
