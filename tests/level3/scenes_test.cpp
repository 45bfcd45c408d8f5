/*
 * Walks the level's scenes and checks that each one shows what the flags say. A scene works out
 * its look when it is entered, from flags set by play or written directly by the test, so a test
 * that changes a flag enters the scene again, often by way of another, before it looks. The later
 * tests cover the ending with its saves, a replay that must start from nothing, and the timeline
 * running without a level object behind it.
 */
#include "tests/level3/level3_fixture.h"

namespace level3_test {
namespace {

TEST_F(Level3Play, EveryHubLinkLeadsToItsScene) {
    // The empty first entry lets hit n be looked up as targets[n]; the other 21 entries are the
    // hub's links.
    const char* targets[] = {"",    "z34", "z2",  "z4",  "z5",  "z6",  "z8",  "z9",  "z10", "z11", "z12",
                             "z13", "z14", "z15", "z18", "z19", "z20", "z24", "z25", "z26", "z31", "z28"};
    for (int n = 1; n <= 21; ++n) {
        tap("level.hit" + std::to_string(n));
        EXPECT_EQ(scene(), targets[n]) << "hit" << n;
        EXPECT_TRUE(shown("level.back_btn"));
        tap("level.back_btn");
        // Stops the loop if Back failed, because the next hotspot exists only on the hub.
        ASSERT_EQ(scene(), "bg1");
        EXPECT_FALSE(shown("level.back_btn"));
    }
}

// Back goes to a parent fixed for each scene, not to the scene before: z16 is reached from z14 and
// z32 from z5, yet both return to the hub.
TEST_F(Level3Play, BackLeadsToTheParentWhicheverWayTheSceneWasReached) {
    tap("level.hit12");
    tap("level.doll_hit");
    ASSERT_EQ(scene(), "z16");
    tap("level.back_btn");
    EXPECT_EQ(scene(), "bg1") << "from the dolls";
    tap("level.hit4");
    tap("level.drawhit2");
    ASSERT_EQ(scene(), "z32");
    tap("level.back_btn");
    EXPECT_EQ(scene(), "bg1") << "from behind drawer 2";
    // scenes reached by clips, puzzles and handlers
    const struct {
        const char* from;
        const char* scene;
        // Only the last three return to something other than the hub.
        const char* back;
    } cases[] = {{"z34", "z1", "bg1"},  {"z34", "z24", "bg1"}, {"z1", "z21", "bg1"}, {"z25", "z27", "bg1"},
                 {"z28", "z33", "bg1"}, {"z2", "z3", "z2"},    {"z6", "z7", "z6"},   {"z24", "z23", "z24"}};
    for (const auto& c : cases) {
        enter(c.from);
        enter(c.scene);
        tap("level.back_btn");
        EXPECT_EQ(scene(), c.back) << "from " << c.scene;
    }
}

TEST_F(Level3Play, TheDrawerAndTheClassDoorOpenWithoutLeavingTheirScene) {
    tap("level.hit1");
    tap("level.dhit1");
    tap("level.drawhit1");
    EXPECT_EQ(scene(), "z1");
    EXPECT_EQ(frame("level.draw1_MC"), 2);
    EXPECT_TRUE(level().a[12]);
    EXPECT_FALSE(shown("level.drawhit1"));
    tap("level.back_btn");
    tap("level.hit5");
    tap("level.drawhit3");
    EXPECT_EQ(scene(), "z6");
    EXPECT_EQ(frame("level.class_door"), 2);
    EXPECT_TRUE(level().a[11]);
    tap("level.back_btn");
    // The hub draws its own copy of the door, which must follow a[11] as well.
    EXPECT_EQ(frame("level.class_door"), 2) << "the hub's view of the door";
}

TEST_F(Level3Play, TheDresserDrawerShowsPushedInFromTheFirstHubEntryAfterTheGridLock) {
    // With a[27] alone the drawer stays pulled out on frame 2 in both views. The next hub entry
    // sets a[36], and from then on a visit starts with it pushed in on frame 3.
    level().a[27] = true;
    enter("z24");
    EXPECT_EQ(frame("level.clrdraw"), 2);
    EXPECT_FALSE(shown("level.pzdrawhit2"));
    enter("z34");
    EXPECT_EQ(frame("level.clrdraw"), 2);
    enter("bg1");
    EXPECT_TRUE(level().a[36]);
    enter("z24");
    EXPECT_EQ(frame("level.clrdraw"), 3);
    // The pushed-in drawer must open again, or item 17 could no longer be reached. z34 has its own
    // hotspot for this, frhit.
    tap("level.clrdraw.frhit1");
    EXPECT_EQ(frame("level.clrdraw"), 2);
    tap("level.clrdraw.stobj17");
    EXPECT_TRUE(holds(17));
    enter("z34");
    EXPECT_EQ(frame("level.clrdraw"), 3);
    tap("level.clrdraw.frhit");
    EXPECT_EQ(frame("level.clrdraw"), 2);
    EXPECT_FALSE(shown("level.clrdraw.stobj17")) << "taken";
}

TEST_F(Level3Play, TheTurkeyCornerShowsThePlacedFeathers) {
    // b[17] to b[19] stand for h1 to h3. With only b[18] set, h2 is opaque, h1 is still faint and
    // obj_MC waits on frame 1.
    level().b[18] = true;
    enter("z25");
    EXPECT_EQ(clip("level.h2").alpha, 1);
    EXPECT_LT(clip("level.h1").alpha, 1);
    EXPECT_EQ(frame("level.obj_MC"), 1);
    level().b[17] = level().b[19] = true;
    // z26 is only a detour, so that z25 is entered anew with all three flags set. The loose
    // feathers then hide and obj_MC shows them on its frame 2.
    enter("z26");
    enter("z25");
    for (const char* h : {"h1", "h2", "h3"}) EXPECT_FALSE(level().child(h).visible) << h;
    EXPECT_EQ(frame("level.obj_MC"), 2);
    enter("z18");
    EXPECT_EQ(frame("level.obj_MC"), 2);
    EXPECT_EQ(clip("level.obj_MC.h3").alpha, 1);
}

TEST_F(Level3Play, TheTurkeyOnceReadShowsItsWayBehindAgain) {
    for (int n = 17; n <= 19; ++n) level().b[n] = true;
    // a[32] moves obj_MC on to frame 3, whose word_hit is the way to z27.
    level().a[32] = true;
    enter("z25");
    EXPECT_EQ(frame("level.obj_MC"), 3);
    tap("level.obj_MC.word_hit");
    EXPECT_EQ(scene(), "z27");
}

TEST_F(Level3Play, TheKeyDoorAfterItsLockOpensOnToItsLastFrame) {
    // a[33] is the turned key and gives frame 3 with the way through. Once a[28] is set too, the
    // door goes to frame 4 and offers item 14.
    level().a[33] = true;
    enter("z28");
    EXPECT_EQ(frame("level.keydoor"), 3);
    EXPECT_TRUE(shown("level.keydoor.key_hit1"));
    EXPECT_FALSE(shown("level.key_hit"));
    level().a[28] = true;
    enter("bg1");
    enter("z28");
    EXPECT_EQ(frame("level.keydoor"), 4);
    tap("level.keydoor.stobj14");
    EXPECT_TRUE(holds(14));
    enter("bg1");
    EXPECT_EQ(frame("level.keydoor"), 4);
    EXPECT_FALSE(shown("level.keydoor.stobj14"));
}

// The first press sets a[29] and the second a[16]. The hub's own showcase must also come up on
// frame 3 with the item gone.
TEST_F(Level3Play, TheShowcaseOpensInTwoPressesAndStaysOpen) {
    tap("level.hit15");
    tap("level.showcase_MC.showcase_hit");
    EXPECT_TRUE(level().a[29]);
    tap("level.showcase_MC.showcase_hit1");
    EXPECT_TRUE(level().a[16]);
    tap("level.showcase_MC.stobj12");
    tap("level.back_btn");
    EXPECT_EQ(frame("level.showcase_MC"), 3);
    EXPECT_FALSE(shown("level.showcase_MC.stobj12"));
    tap("level.hit15");
    EXPECT_EQ(frame("level.showcase_MC"), 3);
    EXPECT_FALSE(shown("level.showcase_MC.stobj12"));
}

// The showcase's look rule steps it through its frame 2 to its frame 3, so
// frame 2's script arms the second hotspot again as the second press left it.
TEST_F(Level3Play, TheShowcaseOpenedOnAnEarlierVisitComesBackAsThePressesLeftIt) {
    tap("level.hit15");
    tap("level.showcase_MC.showcase_hit");
    tap("level.showcase_MC.showcase_hit1");
    // Read before leaving, because Back replaces the scene and its clips; the same hotspot must be
    // armed both times.
    const bool armed_when_left = clip("level.showcase_MC.showcase_hit1").button_mode;
    tap("level.back_btn");
    tap("level.hit15");
    EXPECT_EQ(frame("level.showcase_MC"), 3);
    EXPECT_TRUE(armed_when_left);
    EXPECT_TRUE(clip("level.showcase_MC.showcase_hit1").button_mode);
}

TEST_F(Level3Play, AHolderWhosePickUpWasTakenShowsItselfOpenAndEmpty) {
    level().a[12] = true;
    // a[12] says the drawer was opened and temp[1] that its item was taken. Both z1 and z34 must
    // then show it open and empty, with no hotspot to open it again.
    level().temp[1] = true;
    enter("z1");
    EXPECT_EQ(frame("level.draw1_MC"), 2);
    EXPECT_FALSE(shown("level.draw1_MC.stobj1"));
    EXPECT_FALSE(shown("level.drawhit1"));
    enter("z34");
    EXPECT_EQ(frame("level.draw1_MC"), 2);
    EXPECT_FALSE(shown("level.draw1_MC.stobj1"));
}

TEST_F(Level3Play, FeatherTwoLiesByTheBowlOfTheTurkeyCornerOnceTheCornIsIn) {
    enter("z25");
    EXPECT_EQ(frame("level.bow_mc"), 1);
    // b[7] puts the bowl on frame 2, where the feather lies. Taking it in z25 must hide it in z18
    // too, or it could be picked up twice.
    level().b[7] = true;
    enter("z18");
    EXPECT_EQ(frame("level.bow_mc"), 2);
    EXPECT_TRUE(shown("level.bow_mc.stobj16"));
    enter("z25");
    tap("level.bow_mc.stobj16");
    EXPECT_TRUE(holds(16));
    enter("z18");
    EXPECT_FALSE(shown("level.bow_mc.stobj16"));
}

TEST_F(Level3Play, DrumTwoIsOfferedOnTheHubOnceTheCandleLockIsSolved) {
    enter("z1");
    // Set while another scene is shown, so that entering the hub is what brings the drum out.
    level().a[26] = true;
    enter("bg1");
    EXPECT_EQ(frame("level.drw"), 2);
    tap("level.drw.dr2");
    EXPECT_TRUE(level().bt[6]);
    EXPECT_TRUE(holds(9));
    enter("z1");
    enter("bg1");
    EXPECT_FALSE(shown("level.drw.dr2"));
}

TEST_F(Level3Play, WinningHidesBackAndOptionsAndSavesBeforeTheScore) {
    give(14);
    wait(3000);
    enter("z31");
    select(14);
    tap("level.final_key");
    // Remembers where the log stands, so that writes from before the win are left out below.
    const std::size_t from = game_.services().log.lines().size();
    // Holds the clip itself, since its path no longer resolves once the escape page has taken it
    // off the shell.
    rt::ClipPtr options = clip("shell.options").self();  // the escape page removes it
    tap("level.finaldoor.feathr_hit");
    EXPECT_TRUE(level().a[35]);
    wait(399);
    EXPECT_EQ(scene(), "z31");
    wait(1);
    EXPECT_EQ(scene(), "z30");
    EXPECT_FALSE(level().child("back_btn").visible);
    EXPECT_FALSE(options->visible);
    EXPECT_EQ(clip("shell").current_label(), "escapepage");
    // The save before the score stores the time but no score yet; the
    // closing save then stores the score just computed.
    std::vector<std::string> saves;
    std::string current;
    const auto& lines = game_.services().log.lines();
    for (std::size_t i = from; i < lines.size(); ++i) {
        // The prefix is 20 characters long, so the key runs from there to the next space. A space
        // is added after each key so that the searches below match a whole key ending and not just
        // its beginning.
        if (lines[i].rfind("store Plovrin write ", 0) == 0) current += lines[i].substr(20, lines[i].find(' ', 20) - 20) + " ";
        // A flush ends one save, so the keys gathered so far become one entry.
        if (lines[i] == "store Plovrin flush") {
            saves.push_back(current);
            current.clear();
        }
    }
    // The two entries read below must exist before they are indexed.
    ASSERT_GE(saves.size(), 2u);
    EXPECT_NE(saves[0].find("timeCount3 "), std::string::npos) << saves[0];
    EXPECT_EQ(saves[0].find("gameScore3 "), std::string::npos) << saves[0];
    EXPECT_NE(saves[1].find("gameScore3 "), std::string::npos) << saves[1];
}

TEST_F(Level3Play, AReplayIsAFreshLevelOnTheHub) {
    tap("level.hit6");
    tap("level.stobj3");
    // Kept only to compare addresses; it is not used to reach the old level after the replay.
    level3::level3* first = &level();
    ASSERT_TRUE(holds(3));
    play(R"(tap shell.options
wait 600
tap shell.optionsPanel.levelSelectBtn
tap shell.levl3
wait 100)");
    ASSERT_NE(&level(), first);
    EXPECT_EQ(scene(), "bg1");
    EXPECT_EQ(level().item_count(), 0);
    EXPECT_TRUE(level().gameStart);
    tap("level.hit6");
    EXPECT_TRUE(shown("level.stobj3"));
    tap("level.stobj3");
    EXPECT_TRUE(holds(3));
    // The item takes place 1 again, so the bar's numbering has also started over.
    EXPECT_EQ(level().items[3].refid, 1);
}

}  // namespace
}  // namespace level3_test

namespace level3_test {
namespace {

// Other areas' tests put a stand-in of their own under the name level3;
// the clips of level 3's timeline then find no level and do nothing.
TEST(Level3Assets, EveryFrameShowsUnderAStandInLevel) {
    app::GameOptions o;
    o.extra_classes = [](rt::ClassRegistry& classes) {
        level3::register_classes(classes);
        // Added after level 3's own classes, so the name level3 now builds a plain clip while the
        // timeline's other classes stay registered.
        classes.add("level3", [] { return std::make_shared<rt::Clip>(); });
    };
    app::Game game(o);
    game.wait_ms(5000);
    std::ostringstream out, err;
    // Moves the level strip four times, waiting 1100 ms after each move, and then opens level 3
    // from it.
    ASSERT_EQ(app::run_script_text(game, "tap shell.play_btn\ntap shell.nextlevel\nwait 1100\ntap shell.nextlevel\n"
                                         "wait 1100\ntap shell.nextlevel\nwait 1100\ntap shell.nextlevel\nwait 1100\n"
                                         "tap shell.levl3\nwait 100",
                                   out, err),
              0)
        << err.str();
    rt::Clip* standin = game.current_level();
    ASSERT_NE(standin, nullptr);
    for (int f = 1; f <= 38; ++f) {
        EXPECT_NO_THROW(standin->goto_and_stop(f)) << "frame " << f;
        // A second on each frame gives delayed steps time to run, so those that look for the level
        // are tried as well as the frame's first drawing.
        EXPECT_NO_THROW(game.wait_ms(1000)) << "frame " << f;
    }
}

}  // namespace
}  // namespace level3_test
