// The start-up check of the levels' content: the four levels hold against
// their assets; a child taken out of an asset, or a path, key or label
// misspelt in any kind of row, is an error that names the level, the row
// and the path; and a game with such content does not start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/register_classes.h"
#include "engine/content_check.h"
#include "engine/level.h"
#include "tests/common/param_name.h"
#include "tests/common/temp_dir.h"
#include "tests/engine/fixture_levels.h"
#include "tests/engine/play.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The asset folder in the source tree, its path set at build time. The tests read it and make
// their cuts in parsed copies, so no test leaves these files altered for the next one.
const fs::path asset_dir = fs::path(ESCAPE_SOURCE_DIR) / "assets";

// The game's asset files as JSON, by file name.
std::map<std::string, json> asset_docs() {
    // Each call parses the files afresh, so a test may cut its own copy freely. The iterator does
    // not go into subfolders, and a file that is not valid JSON throws out of parse and fails the
    // calling test.
    std::map<std::string, json> docs;
    for (const auto& entry : fs::directory_iterator(asset_dir))
        if (entry.path().extension() == ".json")
            docs[entry.path().filename().string()] = json::parse(std::ifstream(entry.path()));
    return docs;
}

// Looks through the files in name order and returns a reference into `docs`, so callers edit the
// document in place and no copy has to be written back. The reference is good only while the map
// and that symbol's entry live. If two files define the name, the first file wins.
json& symbol(std::map<std::string, json>& docs, const std::string& name) {
    for (auto& [file, doc] : docs)
        if (doc.contains("symbols") && doc["symbols"].contains(name)) return doc["symbols"][name];
    // A symbol name that no longer exists stops the test here. Otherwise a row with a stale name
    // would cut nothing and the test would judge whole assets.
    throw std::logic_error("no symbol " + name);
}

// The symbol placed as `child` in `owner` (its first placement).
std::string symbol_of(std::map<std::string, json>& docs, const std::string& owner, const std::string& child) {
    // The name of a placement and the name of its symbol can differ: `panel3_mc` in level4 is the
    // symbol level4.panel3, and the fault texts use the symbol's name.
    for (const json& c : symbol(docs, owner)["children"])
        if (c["name"] == child) return c["symbol"];
    throw std::logic_error(owner + " places no " + child);
}

// Takes out all placements of that name in the owner, not just the first. If one stayed, the path
// could still be found and the expected fault would not come.
void remove_child(std::map<std::string, json>& docs, const std::string& owner, const std::string& child) {
    json& children = symbol(docs, owner)["children"];
    const auto before = children.size();
    // remove_if moves the children that stay to the front in their old order, and erase drops the
    // rest. The size taken before is the only way left to tell whether a child went.
    children.erase(std::remove_if(children.begin(), children.end(), [&](const json& c) { return c["name"] == child; }),
                   children.end());
    if (children.size() == before) throw std::logic_error(owner + " places no " + child);
}

// Builds a library from the documents held in memory, each under its file name. Callers make their
// cuts first and build the library afterwards.
std::shared_ptr<rt::AssetLibrary> library_of(const std::map<std::string, json>& docs) {
    auto library = std::make_shared<rt::AssetLibrary>();
    for (const auto& [file, doc] : docs) library->load_json(doc, file);
    return library;
}

// Makes a level by its class name with no runtime or stage, which is enough for reading its
// tables. The cast gives null when the class makes something that is not a level.
std::shared_ptr<engine::Level> make_level(const std::string& name) {
    // The registry is filled on the first call and shared by the whole test program. The tests
    // with misspelt rows edit the level they get, so they depend on each call giving a level of
    // its own.
    static rt::ClassRegistry classes = [] {
        rt::ClassRegistry c;
        app::register_game_classes(c);
        return c;
    }();
    return std::dynamic_pointer_cast<engine::Level>(classes.make(name));
}

// One fault on each line. An empty list gives an empty string, so comparing with "" both checks
// for no faults and prints the faults when there are some.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Compares the whole text, not a part of it, so a change in the wording of a fault fails the
// tests. Other faults beside the wanted one are allowed, since one cut can break several rows.
bool names(const std::vector<std::string>& faults, const std::string& fault) {
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
}

TEST(ContentCheck, TheFourLevelsHoldAgainstTheirAssets) {
    const auto library = library_of(asset_docs());
    const std::vector<std::string> levels = app::local_level_classes();
    // Checked before the loop, because a short or empty list would let the test pass with levels
    // left out.
    ASSERT_EQ(levels.size(), 4u);
    for (const std::string& name : levels) {
        auto level = make_level(name);
        ASSERT_TRUE(level) << name;
        EXPECT_EQ(joined(engine::content_faults(*level, name, *library)), "") << name;
    }
}

// --- a child taken out of a level's assets -----------------------------------------------

struct AssetCut {
    // The class name given to make_level, which is also the name that starts each fault text.
    const char* level;
    // The symbol that loses the child: a symbol's name, or "owner/child" for
    // the symbol placed as `child` in `owner`.
    const char* owner;
    // The instance name of the child to take out, not the name of its symbol.
    const char* child;
    const char* fault;
};

// "level4/panel3_mc" splits at the slash into level4 and panel3_mc, which symbol_of turns into
// level4.panel3. "level2.cup.all" has no slash and is returned as it is, since dots are part of a
// symbol's name.
std::string owner_symbol(std::map<std::string, json>& docs, const std::string& owner) {
    const auto slash = owner.find('/');
    if (slash == std::string::npos) return owner;
    return symbol_of(docs, owner.substr(0, slash), owner.substr(slash + 1));
}

// gtest finds this function through the row's type, so it must stay in the same namespace as
// AssetCut. Without it a failure would show the row as raw bytes.
void PrintTo(const AssetCut& cut, std::ostream* os) {
    *os << cut.level << " without " << cut.owner << "." << cut.child;
}

// Each row parses the assets again, because each row alters them. RowFaults below leaves the
// assets whole and can share one library.
class AssetCuts : public testing::TestWithParam<AssetCut> {};

// The cut must come before library_of, and the level is made from its class with its tables
// untouched, so the missing child is the one difference between this check and the one for the
// four levels.
TEST_P(AssetCuts, NameTheLevelTheRowAndThePath) {
    const AssetCut& cut = GetParam();
    auto docs = asset_docs();
    remove_child(docs, owner_symbol(docs, cut.owner), cut.child);
    const auto library = library_of(docs);
    auto level = make_level(cut.level);
    const auto faults = engine::content_faults(*level, cut.level, *library);
    EXPECT_TRUE(names(faults, cut.fault)) << joined(faults);
}

// Two wordings are expected here. A direct child of the level that a scene row names is looked for
// on that scene's frame, so the fault gives frame and label. A child deeper down, in a panel or in
// the storage device is reported by its symbol alone, without a frame.
INSTANTIATE_TEST_SUITE_P(
    Levels, AssetCuts,
    testing::Values(
        // a scene object that a look moves
        AssetCut{"level1", "level1", "cup1",
                 "level1: scene bg1 look 'cup1' at 'cup1': no clip 'cup1' on frame 1 (bg1) of symbol level1"},
        // a child of a child: the look's dotted path
        AssetCut{"level2", "level2.cup.all", "cu1",
                 "level2: scene bg1 look 'cu1' at 'cup.cu1': no clip 'cu1' in symbol level2.cup.all"},
        // a hub link
        AssetCut{"level2", "level2", "hit3", "level2: hub link 3: no clip 'hit3' on frame 1 (bg1) of symbol level2"},
        // a target of a named use handler
        AssetCut{"level3", "level3", "bowl_hit",
                 "level3: scene z2 use target 'bowl_hit': no clip 'bowl_hit' on frame 3 (z2) of symbol level3"},
        // a link's hotspot
        AssetCut{"level3", "level3", "dhit2",
                 "level3: scene z34 link 'dhit2fn' hotspot 'dhit2': no clip 'dhit2' on frame 35 (z34) of symbol level3"},
        // a zoom button
        AssetCut{"level4", "level4", "zss1",
                 "level4: scene zoom3 zoom button 'zss1': no clip 'zss1' on frame 4 (zoom3) of symbol level4"},
        // a pick-up
        AssetCut{"level4", "level4", "thing11",
                 "level4: scene zoom10 pick-up 'thing11': no clip 'thing11' on frame 11 (zoom10) of symbol level4"},
        // a panel's close button
        AssetCut{"level4", "level4/panel3_mc", "close3_mc",
                 "level4: panel 3 close button: no clip 'close3_mc' in symbol level4.panel3"},
        // an item that a use rule hides
        AssetCut{"level1", "level1/storagedevice", "stobj10",
                 "level1: use rule 1 (target 1) hides item 10: no clip 'stobj10' in symbol level1.storagedevice"}),
    [](const testing::TestParamInfo<AssetCut>& i) {
        // Level and child make the name, as in level4_close3_mc. gtest refuses two tests of the
        // same name, so a second row with the same level and child would need something more in
        // its name.
        return test_support::test_name(std::string(i.param.level) + "_" + i.param.child);
    });

// One missing label breaks four kinds of row: the scene itself, the parent of z23, hub link 17 and
// the link dhit2fn. The check must report each of them instead of stopping at the first.
TEST(ContentCheck, ASceneLabelTakenOutOfTheTimelineIsNamedByEveryRowThatLeadsThere) {
    auto docs = asset_docs();
    // Only the name goes out of the timeline. The frame and the clips placed on it stay, so the
    // faults come from the label and not from missing children.
    symbol(docs, "level3")["labels"].erase("z24");
    const auto library = library_of(docs);
    const auto faults = engine::content_faults(*make_level("level3"), "level3", *library);
    for (const char* fault : {"level3: scene z24: no label 'z24' in symbol level3",
                              "level3: scene z23 parent: no label 'z24' in symbol level3",
                              "level3: hub link 17 'z24': no label 'z24' in symbol level3",
                              "level3: link 'dhit2fn' scene: no label 'z24' in symbol level3"})
        EXPECT_TRUE(names(faults, fault)) << fault << "\n" << joined(faults);
}

// --- a row misspelt in a level's tables ------------------------------------------------------

engine::SceneEntry& scene(engine::Level& l, const std::string& label) {
    // Returns a reference into the level's own table, so that a row's mutation changes the level
    // that is then checked. The label is compared as it stands now, so a mutation that renames a
    // scene must find it by the old label first.
    for (auto& s : l.scenes)
        if (s.label == label) return s;
    throw std::logic_error("no scene " + label);
}

// Gives the first row with that key. Several looks may share a key, and a mutation made through
// this function reaches just the first of them.
engine::Look& look(engine::Level& l, const std::string& key) {
    for (auto& k : l.looks)
        if (k.key == key) return k;
    // Throwing keeps a row whose key has gone from the level from passing as a mutation that was
    // made.
    throw std::logic_error("no look " + key);
}

// One misspelling and the fault it must give. The mutation runs on a new level made for this row,
// so rows do not affect one another and their order does not matter.
struct RowFault {
    const char* level;
    // Becomes part of the test's name through PrintTo and printed_name, so it must differ between
    // the rows of one level.
    const char* what;
    std::function<void(engine::Level&)> mutate;
    const char* fault;
};

// "level2 look_path" printed here becomes the test name level2_look_path, because the space is not
// allowed in a name.
void PrintTo(const RowFault& row, std::ostream* os) { *os << row.level << " " << row.what; }

class RowFaults : public testing::TestWithParam<RowFault> {
protected:
    // The assets are parsed once for the whole suite. That works because the rows change the
    // level's tables and never the library, so each row finds it as the first one did.
    static void SetUpTestSuite() { library_ = library_of(asset_docs()); }
    static void TearDownTestSuite() { library_.reset(); }
    // Static because gtest makes a new fixture object for each row, and a plain member would be
    // lost between them.
    static std::shared_ptr<rt::AssetLibrary> library_;
};
std::shared_ptr<rt::AssetLibrary> RowFaults::library_;

TEST_P(RowFaults, NameTheLevelTheRowAndThePath) {
    const RowFault& row = GetParam();
    auto level = make_level(row.level);
    // The table is changed before the check reads it. The level is never started, so a wrong path
    // shows up in the check and not as an error while playing.
    row.mutate(*level);
    const auto faults = engine::content_faults(*level, row.level, *library_);
    EXPECT_TRUE(names(faults, row.fault)) << joined(faults);
}

// Faults count rules from 1 while the tables count from 0, so use_rules[2] is reported as use rule
// 3. The hub array is different: its index is the link's own number, so bg1array[3] is hub link 3.
// Rows that misspell a key expect "not in the ... table", and rows that misspell a path or label
// expect the name missing from the symbol.
INSTANTIATE_TEST_SUITE_P(
    Levels, RowFaults,
    testing::Values(
        RowFault{"level2", "look_path", [](engine::Level& l) { look(l, "box").path = "bx"; },
                 "level2: scene zoom3 look 'box' at 'bx': no clip 'bx' on frame 4 (zoom3) of symbol level2"},
        RowFault{"level4", "look_dotted_path", [](engine::Level& l) { look(l, "cu3").path = "cup.cu9"; },
                 "level4: scene zoom12 look 'cu3' at 'cup.cu9': no clip 'cu9' in symbol level4.cup.cu2.cu3"},
        RowFault{"level1", "look_key", [](engine::Level& l) { scene(l, "bg1").looks.push_back("cup9"); },
                 "level1: scene bg1 look 'cup9': not in the look table"},
        RowFault{"level2", "use_rule_shows", [](engine::Level& l) { l.use_rules[2].shows.path = "dustt"; },
                 "level2: use rule 3 (target 2) shows 'dustt': no clip 'dustt' in symbol level2"},
        RowFault{"level2", "pickup_rule_shows", [](engine::Level& l) { l.pickup_rules[0].shows.path = "cann"; },
                 "level2: pick-up rule 1 shows 'cann': no clip 'cann' in symbol level2"},
        RowFault{"level1", "piece_rule_shows", [](engine::Level& l) { l.piece_rules[0].shows = {"cup2.toypuz.m9", 4}; },
                 "level1: piece rule 1 shows 'cup2.toypuz.m9': no clip 'm9' in symbol sol4"},
        RowFault{"level4", "removal_rule_removes", [](engine::Level& l) { l.removal_rules[0].removes = {39}; },
                 "level4: removal rule 1 removes item 39: no clip 'stobj39' in symbol level4.storagedevice"},
        RowFault{"level3", "keyed_rule_hides", [](engine::Level& l) { l.use_handlers[0].rules[0].hides = "bowl_hitt"; },
                 "level3: use handler 'hitobject' rule 1 hides 'bowl_hitt': no clip 'bowl_hitt' in symbol level3"},
        RowFault{"level3", "keyed_rule_shows",
                 [](engine::Level& l) { l.use_handlers[0].rules[1].shows.path = "finaldor"; },
                 "level3: use handler 'hitobject' rule 2 shows 'finaldor': no clip 'finaldor' in symbol level3"},
        RowFault{"level3", "keyed_rule_scene", [](engine::Level& l) { l.use_handlers[0].rules[0].scene = "z99"; },
                 "level3: use handler 'hitobject' rule 1 scene: no label 'z99' in symbol level3"},
        RowFault{"level4", "zoom_key", [](engine::Level& l) { l.zoom_buttons[0].button = "zs1"; },
                 "level4: scene zoom3 zoom button 'zss1': not in the zoom button table"},
        RowFault{"level4", "zoom_target", [](engine::Level& l) { l.zoom_buttons[1].target = "zoom99"; },
                 "level4: zoom button 'zss2' target: no label 'zoom99' in symbol level4"},
        RowFault{"level4", "pickup", [](engine::Level& l) { scene(l, "zoom1").pickups = {"thing44"}; },
                 "level4: scene zoom1 pick-up 'thing44': no clip 'thing44' on frame 2 (zoom1) of symbol level4"},
        RowFault{"level1", "pickup_in_a_child",
                 [](engine::Level& l) { scene(l, "zoom5").pickups[1] = "flower.thing12"; },
                 "level1: scene zoom5 pick-up 'flower.thing12': no clip 'thing12' in symbol bnmbncopy2_431"},
        RowFault{"level1", "target", [](engine::Level& l) { scene(l, "zoom6").targets[2] = "hitstobj24"; },
                 "level1: scene zoom6 target 'hitstobj24': no clip 'hitstobj24' on frame 7 (zoom6) of symbol level1"},
        RowFault{"level3", "use_target", [](engine::Level& l) { scene(l, "z15").uses[0].targets[5] = "bothit7"; },
                 "level3: scene z15 use target 'bothit7': no clip 'bothit7' on frame 16 (z15) of symbol level3"},
        RowFault{"level3", "use_handler", [](engine::Level& l) { scene(l, "z16").uses[0].handler = "dolfn"; },
                 "level3: scene z16 use handler 'dolfn': not in the use handler table"},
        RowFault{"level3", "link_hotspot", [](engine::Level& l) { l.links[0].hotspot = "dhit9"; },
                 "level3: scene z34 link 'dhit1fn' hotspot 'dhit9': no clip 'dhit9' on frame 35 (z34) of symbol level3"},
        RowFault{"level1", "link_shows", [](engine::Level& l) { l.links[0].shows.path = "pump.s9"; },
                 "level1: scene zoom4 link 's1' shows 'pump.s9': no clip 's9' in symbol level1.pump.switches"},
        RowFault{"level3", "link_key", [](engine::Level& l) { scene(l, "z1").links[0] = "drawhitfn"; },
                 "level3: scene z1 link 'drawhitfn': not in the link table"},
        RowFault{"level2", "scene_label", [](engine::Level& l) { scene(l, "zoom2").label = "zoom2x"; },
                 "level2: scene zoom2x: no label 'zoom2x' in symbol level2"},
        RowFault{"level4", "scene_frame", [](engine::Level& l) { scene(l, "zoom1").frame = 3; },
                 "level4: scene zoom1: label 'zoom1' stands on frame 2, not 3"},
        RowFault{"level1", "hub_link", [](engine::Level& l) { l.bg1array[3] = "zoom55"; },
                 "level1: hub link 3 'zoom55': no label 'zoom55' in symbol level1"}),
    test_support::printed_name);

// All four levels are damaged, but only two may be reported. Level1 loses a child but its class is
// replaced by a plain clip, and level3 loses its whole symbol. Level2 and level4 stay real levels
// with a timeline, so their cuts must appear.
TEST(ContentCheck, StandInsAndLevelsWithoutATimelineArePassedOver) {
    auto docs = asset_docs();
    remove_child(docs, "level1", "cup1");
    remove_child(docs, "level2", "box");
    // Files without symbols are skipped, because indexing a missing key of a JSON object would add
    // an empty entry to the document.
    for (auto& [file, doc] : docs)
        if (doc.contains("symbols")) doc["symbols"].erase("level3");
    remove_child(docs, "level4", "zss1");
    const auto library = library_of(docs);
    rt::ClassRegistry classes;
    app::register_game_classes(classes);
    // Added after the game's classes, so that this entry takes the place of the real level1. The
    // test depends on a later add for the same name winning.
    classes.add("level1", [] { return std::make_shared<rt::Clip>(); });
    try {
        engine::check_content(classes, *library, app::local_level_classes());
        // Reached only when the check returns normally, which must not happen with two damaged
        // levels.
        FAIL() << "no error";
    } catch (const engine::ContentError& e) {
        const std::string what = e.what();
        // The line break and the two spaces are part of what is expected: each fault stands on its
        // own indented line, and one error carries the faults of more than one level.
        EXPECT_NE(what.find("\n  level2: scene zoom3 look 'box' at 'box'"), std::string::npos) << what;
        EXPECT_NE(what.find("\n  level4: scene zoom3 zoom button 'zss1'"), std::string::npos) << what;
        // Each fault starts with its level's name and a colon, so the absence of "level1:" shows
        // that no row of that level was reported.
        EXPECT_EQ(what.find("level1:"), std::string::npos) << what;
        EXPECT_EQ(what.find("level3:"), std::string::npos) << what;
    }
}

// --- a look that applies only where its clip is present -------------------------------------

// The fixture room fixwatch places its door `fd` on frame 4 (zoom3) only. A
// look at it whose rule always holds is applied by the entries of zoom1
// (frame 2, no door) and zoom3. The check calls a row a fault exactly when
// the engine cannot apply it; and a misspelt path, which the engine would
// pass over in silence on every frame, is a fault all the same.
TEST(ContentCheck, ALookWherePresentIsNoFaultWhereItsClipIsAbsentButAMisspeltPathIs) {
    struct Case {
        const char* what;
        const char* path;
        // Passed on as the last field of the look. With it set, a clip missing from the scene's
        // frame is accepted, but the path must still exist somewhere in the symbol.
        bool where_present;
        std::vector<std::string> faults;  // all the room's faults
        bool entries_apply_it;            // the engine enters zoom1 and zoom3 applying it
    } cases[] = {
        {"absent on zoom1, where present", "fd", true, {}, true},
        {"absent on zoom1, needed wherever applied", "fd", false,
         {"fixwatch: scene zoom1 look 'door' at 'fd': no clip 'fd' on frame 2 (zoom1) of symbol fixwatch"}, false},
        {"misspelt, where present", "fdd", true,
         {"fixwatch: scene zoom1 look 'door' at 'fdd': no clip 'fdd' in symbol fixwatch",
          "fixwatch: scene zoom3 look 'door' at 'fdd': no clip 'fdd' in symbol fixwatch"},
         true},
        {"a child misspelt, where present", "fd.knob", true,
         {"fixwatch: scene zoom1 look 'door' at 'fd.knob': no clip 'knob' in symbol fixdoor",
          "fixwatch: scene zoom3 look 'door' at 'fd.knob': no clip 'knob' in symbol fixdoor"},
         true},
    };
    // Each case gets its own harness, since the look is added to the room's tables and one case
    // may end with a failed scene entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::Harness h("fixwatch");
        engine::Level& room = h.level();
        // The rows are added after the room has started but before zoom1 or zoom3 is entered, so
        // both entries see them. The rule holds at all times, so an entry that finds the clip
        // hides it.
        room.looks.push_back({"door", c.path, {{engine::always, engine::hidden}}, c.where_present});
        scene(room, "zoom1").looks.push_back("door");
        scene(room, "zoom3").looks.push_back("door");
        // Compares the full list, not just one entry. In the second case this also proves that
        // zoom3, where the door is present, gives no fault.
        EXPECT_EQ(engine::content_faults(room, "fixwatch", h.runtime().library()), c.faults);

        // A failed entry leaves the room partway into zoom1, so the case ends here and does not go
        // on to zoom3 with it.
        if (!c.entries_apply_it) {
            EXPECT_THROW(play::go(h, "zoom1"), rt::AssetError);
            continue;
        }
        play::go(h, "zoom1");
        play::go(h, "zoom3");
        // On zoom3 the door must be hidden for the path "fd" alone. For "fdd" and "fd.knob" the
        // engine finds nothing to hide and the door stays visible, which is the silence that the
        // check makes up for.
        EXPECT_EQ(room.child("fd").visible, std::string(c.path) != "fd") << "hidden where present";
    }
}

// --- the game's start ------------------------------------------------------------------------------

TEST(ContentCheck, AGameWhoseLevelMissesAChildDoesNotStart) {
    // Declared before the game, so the folder is removed only after the game has gone.
    test_support::TempDir dir("content_check");
    auto docs = asset_docs();
    remove_child(docs, "level2", "box");
    // All the documents are written, not just the changed one, because the game gets this folder
    // in place of the normal one. Each stream closes at the end of its statement, so the files are
    // complete before the game reads them.
    for (const auto& [file, doc] : docs) std::ofstream(dir / file) << doc.dump();
    app::GameOptions options;
    options.assets = dir.path();
    try {
        // The constructor itself must throw. The game is never played, so a start that succeeded
        // would reach FAIL.
        app::Game game(options);
        FAIL() << "the game started";
    } catch (const engine::ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("level2: scene zoom3 look 'box' at 'box': no clip 'box' on frame 4 (zoom3) of symbol level2"),
                  std::string::npos)
            << what;
        // The other levels are whole, so the error must not blame them; level1 is the one looked
        // at here.
        EXPECT_EQ(what.find("level1:"), std::string::npos) << what;
    }
}

}  // namespace
