// Level 2's scenes: hub links, zoom buttons, Back targets and the looks that
// every entry rebuilds from the flags.
#include <functional>

#include "tests/common/param_name.h"
#include "tests/level2/level2_fixture.h"

namespace level2_test {
namespace {

TEST_F(Level2Test, EveryCloseUpIsReachedAndBackLeadsToItsParent) {
    struct Case {
        const char* scene;
        const char* parent;
    };
    const Case cases[] = {
        {"zoom1", "bg1"},    {"zoom2", "bg1"},    {"zoom3", "bg1"},    {"zoom4", "bg1"},   {"zoom5", "zoom6"},
        {"zoom6", "bg1"},    {"zoom7", "bg1"},    {"zoom8", "zoom7"},  {"zoom9", "bg1"},   {"zoom10", "zoom1"},
        {"zoom11", "zoom12"}, {"zoom12", "bg1"},  {"zoom13", "bg1"},   {"zoom14", "zoom15"}, {"zoom15", "zoom1"},
        {"zoom16", "zoom3"}, {"zoom17", "zoom18"}, {"zoom18", "bg1"},  {"zoom19", "bg1"},  {"zoom20", "zoom21"},
        {"zoom21", "bg1"},   {"zoom22", "zoom23"}, {"zoom23", "bg1"},  {"zoom24", "bg1"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(enter(c.scene)) << c.scene;
        EXPECT_TRUE(at("back_btn").visible) << c.scene;
        ASSERT_TRUE(play("tap level.back_btn\n")) << c.scene;
        EXPECT_EQ(level().scene(), c.parent) << "Back from " << c.scene;
    }
    ASSERT_TRUE(enter("zoom1"));
    ASSERT_TRUE(play("tap level.back_btn\n"));
    EXPECT_FALSE(at("back_btn").visible) << "Back is hidden on the hub";
}

TEST_F(Level2Test, TheLinkedCloseUpsGoBackToTheirFixedParentWhereverTheLinkWasTaken) {
    level().use[11] = true;   // the bed moved: its button leads under it
    level().use[3] = true;    // the bin open: its button leads inside
    level().open[33] = true;  // the advent box's drawer open: its button leads inside
    struct Case {
        const char* from;
        const char* link;
        const char* scene;
        const char* parent;
    };
    const Case cases[] = {
        {"zoom24", "bed.zss18", "zoom25", "bg1"},
        {"zoom9", "bed.zss18", "zoom25", "bg1"},
        {"zoom10", "dusbin.zss181", "zoom26", "zoom10"},
        {"zoom19", "wood.zs161", "zoom27", "zoom19"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(enter(c.from));
        ASSERT_TRUE(play(std::string("tap level.") + c.link + "\n"));
        EXPECT_EQ(level().scene(), c.scene) << c.link;
        ASSERT_TRUE(play("tap level.back_btn\n"));
        EXPECT_EQ(level().scene(), c.parent) << "Back from " << c.scene;
    }
}

TEST_F(Level2Test, AZoomButtonIsHiddenOnceWhatLiesBehindItIsDone) {
    using FlagFamily = engine::Flags level2::level2::*;
    struct Case {
        const char* scene;
        const char* button;
        FlagFamily flags;
        int number;
    };
    const Case cases[] = {
        {"zoom6", "zss4", &level2::level2::open, 1},   {"zoom12", "zss51", &level2::level2::use, 4},
        {"zoom15", "zss6", &level2::level2::open, 18}, {"zoom18", "zss7", &level2::level2::open, 31},
        {"zoom21", "zss8", &level2::level2::open, 3},  {"zoom23", "zss9", &level2::level2::open, 17},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(enter(c.scene));
        EXPECT_TRUE(at(c.button).visible) << c.button;
        (level().*c.flags)[c.number] = true;
        ASSERT_TRUE(enter(c.scene));
        EXPECT_FALSE(at(c.button).visible) << c.button;
    }
    // The buttons never hidden stay in every state.
    ASSERT_TRUE(enter("zoom1"));
    EXPECT_TRUE(at("zss1").visible);
    EXPECT_TRUE(at("zss2").visible);
}

TEST_F(Level2Test, ButtonsActOnClickAndHubLinksOnPointerDown) {
    ASSERT_TRUE(play("down level.hit1\n"));
    EXPECT_EQ(level().scene(), "zoom1");
    ASSERT_TRUE(play("down level.zss2\n"));
    EXPECT_EQ(level().scene(), "zoom1");
    ASSERT_TRUE(play("up level.zss2\n"));
    EXPECT_EQ(level().scene(), "zoom10");
}

// Each case sets flags, enters a scene and reads what its entry rebuilt.
struct LookCase {
    const char* name;
    std::function<void(level2::level2&)> flags;
    const char* scene;
    std::vector<std::pair<const char*, int>> frames;  // clip path, frame
    std::vector<std::pair<const char*, bool>> shown;  // clip path, visible
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class LookTest : public Level2Test, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookTest, EntryRebuildsTheLookFromTheFlags) {
    const LookCase& c = GetParam();
    c.flags(level());
    if (std::string(c.scene) == "bg1") {
        ASSERT_TRUE(enter("zoom1"));
        ASSERT_TRUE(play("tap level.back_btn\n"));
    } else {
        ASSERT_TRUE(enter(c.scene));
    }
    for (auto [path, frame] : c.frames) EXPECT_EQ(at(path).current_frame(), frame) << path;
    for (auto [path, shown] : c.shown) EXPECT_EQ(at(path).visible, shown) << path;
}

using L = level2::level2;

INSTANTIATE_TEST_SUITE_P(
    Level2, LookTest,
    ::testing::Values(
        LookCase{"FreshHub", [](L&) {}, "bg1",
                 {{"can", 1}, {"friut", 1}, {"wood", 1}, {"man", 1}, {"fdoor", 1}, {"cup.cn", 1}},
                 {{"thing4", true}, {"thing6", true}}},
        LookCase{"HubAfterMuch",
                 [](L& l) {
                     l.th[3] = l.th[4] = l.th[6] = l.th[9] = true;
                     l.open[1] = l.open[31] = l.open[5] = l.open[17] = l.open[13] = l.open[14] = true;
                     l.open[7] = l.open[8] = l.open[9] = true;
                     l.use[1] = l.use[2] = l.use[4] = l.use[11] = l.use[10] = true;
                 },
                 "bg1",
                 {{"can", 2}, {"cup.cu1", 2}, {"cup.cu2", 2}, {"cup.cr", 2}, {"cup.cn", 2}, {"glass.num", 4},
                  {"friut", 4}, {"box", 3}, {"cal", 7}, {"man", 6}, {"dust", 7}, {"place", 5}, {"bed", 5},
                  {"fdoor", 1}},
                 {{"thing4", false}, {"thing6", false}}},
        // The jar opens for its letter even once the lamp lit it.
        LookCase{"JarOpenAfterTheLamp", [](L& l) { l.use[10] = l.open[3] = true; }, "zoom21",
                 {{"glass.num", 5}}, {{"zss8", false}, {"glass.num.thing1", true}}},
        // The board behind the shut cabinet door, and the door once open.
        LookCase{"BoardInTheShutCabinet", [](L& l) { l.use[5] = true; }, "zoom1",
                 {{"woodcup.wd", 1}, {"woodcup.wd.puzz", 2}}, {}},
        LookCase{"CabinetOpen", [](L& l) { l.use[5] = l.open[18] = true; }, "zoom15", {{"woodcup.wd", 2}},
                 {{"woodcup.wd.thing14", true}}},
        // The advent box goes straight to its resting frames, never to the steps between.
        LookCase{"AdventBoxAfterTheFirstMatch", [](L& l) { l.open[15] = l.use[6] = l.use[7] = true; }, "zoom19",
                 {{"wood", 5}}, {}},
        LookCase{"AdventBoxAfterTheSecondMatch",
                 [](L& l) { l.open[15] = l.use[6] = l.use[7] = l.open[16] = l.use[8] = l.use[9] = true; }, "zoom19",
                 {{"wood", 9}}, {}},
        LookCase{"AdventBoxDrawerOpen", [](L& l) { l.use[9] = l.open[33] = true; }, "zoom19", {{"wood", 10}},
                 {{"wood.thing12", true}, {"wood.zs161", true}}},
        LookCase{"FruitBowlLastFlagDecides", [](L& l) { l.open[7] = l.open[11] = true; }, "zoom8", {{"friut", 6}},
                 {{"friut.thing8", true}}},
        // A swept snow pile rests on its last frame at once, its key armed and no blocker.
        LookCase{"SnowSwept", [](L& l) { l.use[2] = true; }, "zoom9", {{"dust", 7}},
                 {{"dust.thing16", true}, {"panel_stop_mc", false}}},
        LookCase{"SnowSweptKeyTaken", [](L& l) { l.use[2] = l.th[16] = true; }, "zoom9", {{"dust", 7}},
                 {{"dust.thing16", false}}},
        // The snowman without the broom; the hammer is shown again while the bed still needs it.
        LookCase{"SnowmanEmptied", [](L& l) { l.use[1] = l.th[15] = true; }, "zoom8", {{"man", 7}},
                 {{"stobj10", true}}},
        LookCase{"SnowmanBothHammerUsesDone", [](L& l) { l.use[1] = l.use[11] = true; }, "zoom7", {{"man", 6}},
                 {{"stobj10", false}, {"man.thing15", true}}},
        LookCase{"PresentBoxEmptied", [](L& l) { l.th[9] = true; }, "zoom13", {{"box", 3}}, {}},
        LookCase{"BinOpen", [](L& l) { l.use[3] = true; }, "zoom26", {{"dusbin", 8}}, {{"dusbin.thing11", true}}},
        LookCase{"LampLit", [](L& l) { l.use[10] = true; }, "zoom20", {{"numm", 4}}, {}},
        LookCase{"SocketFilled", [](L& l) { l.use[5] = true; }, "zoom14", {{"puzz", 2}}, {}},
        LookCase{"ClockOpen", [](L& l) { l.use[4] = true; }, "zoom12", {{"place", 5}},
                 {{"place.thing13", true}, {"zss51", false}}},
        // The bed moved aside leaves the exit door locked until the key is used.
        LookCase{"BedMoved", [](L& l) { l.use[11] = true; }, "zoom24", {{"fdoor", 1}, {"bed", 5}},
                 {{"bed.zss18", true}}}),
    test_support::printed_name);

}  // namespace
}  // namespace level2_test
