// Level 2's scenes: hub links, zoom buttons, Back targets and the looks that
// every entry rebuilds from the flags.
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

}  // namespace
}  // namespace level2_test
