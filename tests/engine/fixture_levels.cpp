/*
 * Builds small rooms on the engine's real rule tables and a harness that plays them by tapping
 * clips. The harness loads the fixture assets, registers the classes, checks one against the other
 * and starts a room inside the shell. Taps then go through hit testing to the room, whose rules
 * read and set shared flag arrays, so an item used or a puzzle solved in one scene changes what
 * another scene shows. The two puzzles come from real levels but have goals that set flags of
 * these rooms. The last functions read the item bar and report on it without changing it.
 */
#include "tests/engine/fixture_levels.h"

#include <set>
#include <sstream>

#include "engine/end_clip.h"
#include "engine/mini_puzzle.h"
#include "levels/level1/puzzles.h"
#include "levels/level1/settings.h"
#include "levels/level3/puzzles.h"
#include "levels/level3/settings.h"
#include "levels/level4/settings.h"

namespace fixture {

// --- stand-in shell -------------------------------------------------------------

void TestShell::constructed() {
    // Holds the shell on its first frame, so it gets to escapepage only when something sends it
    // there. That arrival is recorded in `calls` for the tests to look at.
    add_frame_script(1, [this] { stop(); });
    add_frame_script("escapepage", [this] {
        stop();
        calls.push_back("escapepage");
    });
}

// Adds one to `ticks` for each 1000 ms of scheduler time. The id is kept because scoreFunc needs
// it to stop the clock; a second call would start another clock beside the first.
void TestShell::start_level_clock(int level) {
    calls.push_back("clock" + std::to_string(level));
    clock_ids.push_back(rt::current().scheduler().set_interval(1000, [this] { ++ticks; }));
}

// Stops every clock started so far, whichever level it was started for, so `ticks` stands still
// after the score is called.
void TestShell::scoreFunc(int level) {
    calls.push_back("scoreFunc" + std::to_string(level));
    for (int id : clock_ids) rt::current().scheduler().clear(id);
}

// The shell keeps its own reference to the room and also places it in cont_mc. A class that does
// not make a level throws at the cast, since a reference cannot be null.
engine::Level& TestShell::start(const std::string& level_class) {
    level = rt::current().create(level_class);
    child("cont_mc").add_child(level);
    return dynamic_cast<engine::Level&>(*level);
}

// --- settings -------------------------------------------------------------------

engine::Settings rule_table_settings(const engine::Settings& paging_of) {
    // Starts from a copy of a real level's settings, so what is not set here, such as the number
    // of slots, stays as in that level. The three hub links match zoom1 to zoom3 in the room's hub
    // array, and the two panels match its panel rows.
    engine::Settings s = paging_of;
    s.hub_links = 3;
    s.panels = {{1, 1}, {2, 2}};
    s.full_count = 2;
    return s;
}

engine::Settings level3_settings() {
    // The two hub links match z1 and z2 in the room's hub array, and the one panel matches its
    // single panel row.
    engine::Settings s = level3::engine_settings();
    s.hub_links = 2;
    s.panels = {{1, 1}};
    return s;
}

// --- rule-table rooms --------------------------------------------------------------

RuleTableRoom::RuleTableRoom(const engine::Settings& settings, int counted, int grant) : engine::Level(settings) {
    // Items 14, `counted` and `grant` are not placed in the scenes: 14 lies in panel 2 and `grant`
    // belongs to the back grant. With counted 18 and grant 19, zoom1 gets items 1 to 10 and zoom2
    // starts with 11, 12, 13 and 15.
    std::vector<int> pickups;
    for (int n = 1; n <= settings.items_armed; ++n)
        if (n != 14 && n != counted && n != grant) pickups.push_back(n);
    // Needs at least ten numbers in the list, otherwise begin() + 10 points past its end. Settings
    // with fewer armed items would break this split.
    first_pickups.assign(pickups.begin(), pickups.begin() + 10);
    second_pickups.assign(pickups.begin() + 10, pickups.end());

    bg1array = {"", "zoom1", "zoom2", "zoom3"};
    zoom_buttons = {{"zss1", 1, "zoom4", {&open, 1}}};
    // Both looks have the key "exit", so the one mention in zoom3 applies both. They read open[1],
    // the flag given to the goal of sol3, so solving that puzzle hides the back button and changes
    // the door.
    looks = {
        {"exit", "back_btn", {{{&open, 1}, engine::hidden}}},
        {"exit", "fd", {{{&open, 1}, 2}}},
    };
    auto things = [](const std::vector<int>& numbers) {
        std::vector<std::string> names;
        for (int n : numbers) names.push_back("thing" + std::to_string(n));
        return names;
    };
    // Frame and label must agree with the fixture's timeline, because the content check reports a
    // label that stands on another frame. The parent of zoom4 is zoom2 and not the hub.
    scenes = {
        {.frame = 1, .label = "bg1", .parent = ""},
        {.frame = 2, .label = "zoom1", .parent = "bg1", .pickups = things(first_pickups)},
        {.frame = 3, .label = "zoom2", .parent = "bg1", .zoom = {"zss1"}, .pickups = things(second_pickups),
         .pieces = {"thing31", "thing32"}, .targets = {"hitstobj1", "hitstobj2"}},
        {.frame = 4, .label = "zoom3", .parent = "bg1", .looks = {"exit"}},
        {.frame = 5, .label = "zoom4", .parent = "zoom2"},
    };
    // Waits for use[2], which the rule for item 6 on target 2 sets. The guard is the item's own th
    // flag, the same flag that marks an item as picked up.
    back_grant = engine::BackGrant{.when = {&use, 2}, .guard = {&th, grant}, .item = grant};
    panels = {
        {.panel = 1,
         .opening_extras = [this] { arm_target(panel(1).child("hitstobj3")); },
         .close_rule =
             [this] {
                 // Counts how often this rule is asked, so a test can see that closing went
                 // through it. Both panels add to the same counter.
                 ++closes;
                 return true;
             }},
        {.panel = 2,
         .opening_extras =
             [this] {
                 rt::Clip& p = panel(2).child("thing14");
                 arm_pickup(p);
                 // The flag outlasts the panel being closed, so an item already taken must be
                 // hidden again when the panel opens.
                 if (th[14]) p.visible = false;
             },
         .close_rule =
             [this] {
                 ++closes;
                 // True until item 14 is taken and false from then on, so the answer depends on
                 // what the player did in the panel.
                 return !th[14];
             }},
    };
    // Items 5 and `counted` share target 1 and are told apart by the item used. Item 6 has no
    // `removes`, so its rule leaves it in the bar. Target 3 lies in panel 1 and is armed when that
    // panel opens.
    use_rules = {
        {.items = {5}, .target = 1, .removes = {5}, .sets = {&use, 1}},
        {.items = {6}, .target = 2, .sets = {&use, 2}},
        {.items = {10}, .target = 3, .removes = {10}, .sets = {&use, 3}},
        {.items = {counted},
         .target = 1,
         .condition = [this] { return gvarr; },
         .sets = {&use, 4},
         .effects =
             [this, counted] {
                 // With gcout at 2, the first use shows 1 and keeps the item; the second shows 0
                 // and removes it. The count must go down before the text is set and zero is
                 // tested. `counted` is captured by value because the constructor's argument is
                 // gone when this runs.
                 --gcout;
                 item(counted).child("txt1").set_text(std::to_string(gcout));
                 if (gcout == 0) remove_item(counted);
             }},
    };
    // Each rule has its own guard, fr[1] and fr[2], and the removal rule below uses fr[3]. Sharing
    // one would tie rules together that have to act separately.
    pickup_rules = {
        {.when = {&th, 14}, .guard = {&fr, 1}, .removes = {2}},
        {.when = {&th, 3}, .guard = {&fr, 2}, .effect = [this] { open[5] = true; }},
    };
    piece_rules = {
        {.when = {&g, 32}, .guard = {&t, 1}, .effect = [this] { open[6] = true; }},
    };
    removal_rules = {
        {.when = {&open, 1}, .guard = {&fr, 3}, .removes = {3}, .hook = 2},
    };
}

// --- level 3 room ---------------------------------------------------------------------

Level3Room::Level3Room() : engine::Level(level3_settings()) {
    // Item 9 is left out because it is the counted item that the doll handler uses, and z1 does
    // not offer it as a pick-up.
    for (int n = 1; n <= 17; ++n)
        if (n != 9) pickups.push_back(n);
    bg1array = {"", "z1", "z2"};
    links = {{"lnk4fn", "lnk4", false, {}, "z4"}};
    // These flags are the ones the use handlers set, so a target already used is hidden again when
    // z2 is entered later. doll1 goes with b[8] and doll2 with b[9].
    looks = {
        {"tgt3", "tgt3", {{{&b, 1}, engine::hidden}}},
        {"dolls", "doll1", {{{&b, 8}, engine::hidden}}},
        {"dolls", "doll2", {{{&b, 9}, engine::hidden}}},
    };
    std::vector<std::string> stobjs;
    for (int n : pickups) stobjs.push_back("stobj" + std::to_string(n));
    scenes = {
        {.frame = 1, .label = "bg1", .parent = ""},
        {.frame = 2, .label = "z1", .parent = "bg1", .pickups = stobjs, .pieces = engine::numbered("dr", 1, 3)},
        {.frame = 3, .label = "z2", .parent = "bg1",
         .uses = {{"hitobject", {"tgt3"}}, {"dollfn", {"doll1", "doll2"}}}, .links = {"lnk4fn"},
         .looks = {"tgt3", "dolls"}},
        {.frame = 4, .label = "z3", .parent = "bg1", .extra = [this] {
             // a[2] is the flag given to the goal of puzzle4, which also names z3 as its scene.
             // Without the flag z3 is an ordinary scene with a back button; with it the button
             // goes and the level's end begins.
             if (a[2]) {
                 child("back_btn").visible = false;
                 level_end_sequence(*this);
             }
         }},
        {.frame = 5, .label = "z4", .parent = "z2"},
    };
    // The doll handler serves two targets. Cutting 4 characters from "doll1" leaves 1, and b[7]
    // moved on by 1 is b[8]; "doll2" gives b[9]. The looks and the last removal rule read these
    // same two flags, so the names and numbers must change together.
    use_handlers = {
        {.name = "hitobject",
         .rules = {{.item = 3,
                    .scene = "z2",
                    .done = {&b, 1},
                    .effects =
                        [this](int, rt::Clip& target) {
                            target.visible = false;
                            moveinventory();
                            interstitial();
                        }}}},
        {.name = "dollfn",
         .name_cut = 4,
         .rules = {{.item = 9,
                    .scene = "z2",
                    .done = {&b, 7},
                    .done_per_k = true,
                    .condition = [this](int) { return drcout1 == 3; },
                    .effects =
                        [this](int, rt::Clip& target) {
                            // The bar is compacted only once both dolls are done. The test of b[8]
                            // and b[9] depends on this use's own flag being set before the effects
                            // run; otherwise the second doll would not be seen here.
                            deselect();
                            target.visible = false;
                            --drcout;
                            item(9).child("txt1").set_text(std::to_string(drcout));
                            if (b[8] && b[9]) moveinventory();
                        }}}},
    };
    // Opening the panel sets a[31], which is the condition in the goal of puzzle4.
    panels = {{.panel = 1, .opening_extras = [this] { a[31] = true; }}};
    // Item 9 serves two targets, so its removal waits for both flags, while item 3 goes after its
    // single use.
    removal_rules = {
        {.when = {&b, 1}, .guard = {&d, 2}, .removes = {3}},
        {.when = {{&b, 8}, {&b, 9}}, .guard = {&d, 9}, .removes = {9}},
    };
}

// --- registration -----------------------------------------------------------------------

void register_fixture_classes(rt::ClassRegistry& classes, const SettingsChange& change) {
    classes.add("EngineHost", [] { return std::make_shared<TestShell>(); });
    // The settings are captured by reference and read whenever a room is made, so they must
    // outlive the registry. `change` works on a copy made for that room, so the real level's
    // settings stay as they are.
    auto room = [change](const engine::Settings& paging_of, int counted, int grant) {
        return [change, &paging_of, counted, grant] {
            engine::Settings s = rule_table_settings(paging_of);
            if (change) change(s);
            return std::make_shared<RuleTableRoom>(s, counted, grant);
        };
    };
    classes.add("fixwatch", room(level1::engine_settings(), 18, 19));
    classes.add("fixsixth", room(level4::engine_settings(), 20, 18));
    classes.add("fixlev3", [] { return std::make_shared<Level3Room>(); });
    classes.add("fixdoor", [] { return std::make_shared<engine::EndClip>(2); });

    // Takes the sol3 row from level1 but gives it a goal for this room: it asks for th[3], sets
    // open[1] and names zoom3. The goal is written for RuleTableRoom, so the puzzle belongs in
    // that class of room.
    engine::register_puzzle(classes, engine::find_puzzle_row(level1::puzzle_rows(), "sol3"),
                            engine::goal<RuleTableRoom>({2, 2, 2}, [](RuleTableRoom& l) { return l.th[3]; },
                                                        {&RuleTableRoom::open, 1}, "zoom3"));
    engine::register_puzzle(classes, engine::find_puzzle_row(level3::puzzle_rows(), "puzzle4"),
                            engine::goal<Level3Room>({2, 0, 0, 0, 0, 0}, [](Level3Room& l) { return l.a[31]; },
                                                     {&Level3Room::a, 2}, "z3"));
}

// --- harness ------------------------------------------------------------------------------

Harness::Harness(const std::string& level_class, const SettingsChange& change) {
    // The order matters. The registry belongs to the runtime, so the runtime comes first;
    // validation asks the registry for class names, so the classes must be in it; and the shell
    // starts the room through rt::current(), so that comes last.
    auto library = std::make_shared<rt::AssetLibrary>();
    library->load_directory(std::string(ESCAPE_TEST_FIXTURES) + "/engine");
    runtime_ = std::make_unique<rt::Runtime>(library, services.services());
    register_fixture_classes(runtime_->classes(), change);
    library->validate([this](const std::string& n) { return runtime_->classes().has(n); });
    shell_holder_ = std::dynamic_pointer_cast<TestShell>(runtime_->create("EngineHost"));
    shell_ = shell_holder_.get();
    // The shell is put on the stage before the room is started, so the room is added to a parent
    // that is already there.
    runtime_->stage().add_child(shell_holder_);
    level_ = &shell_->start(level_class);
}

Harness::~Harness() {
    // Gives up the harness's own hold on the shell first, so that it does not keep the shell alive
    // after the runtime has gone.
    shell_holder_.reset();
    runtime_.reset();
}

// Asks whether a press at the clip's centre would reach it, without sending any input. Bounds from
// x 10 with width 20 are tested at x 20. A clip in front of that point makes the answer false,
// while a hit on one of the clip's own children counts as true.
bool Harness::hits(rt::Clip& clip) {
    rt::Rect b = clip.visible_bounds();
    if (b.empty() || !clip.on_stage()) return false;
    rt::Clip* hit = runtime_->hit_test(b.x + b.w / 2, b.y + b.h / 2);
    return hit == &clip || clip.is_ancestor_of(hit);
}

bool Harness::press(rt::Clip& clip) {
    rt::Rect b = clip.visible_bounds();
    if (b.empty() || !clip.on_stage()) return false;
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    // The hit test comes before the press, because the press may change the scene and what lies at
    // that point. The press is sent even when another clip covers the target, and the result tells
    // which case it was. There is no release here.
    rt::Clip* hit = runtime_->hit_test(x, y);
    runtime_->pointer_down(x, y);
    return hit == &clip || clip.is_ancestor_of(hit);
}

bool Harness::tap(rt::Clip& clip) {
    rt::Rect b = clip.visible_bounds();
    // A clip with nothing visible or not on the stage gets no tap at all, so false can mean either
    // that nothing was sent or that another clip took the tap.
    if (b.empty() || !clip.on_stage()) return false;
    double x = b.x + b.w / 2, y = b.y + b.h / 2;
    rt::Clip* hit = runtime_->hit_test(x, y);
    runtime_->tap(x, y);
    return hit == &clip || clip.is_ancestor_of(hit);
}

bool Harness::tap(const std::string& path) { return tap(level_->descendant(path)); }

// Taps the hotspot hit<n>, so the scene showing must have it. The result of the tap is dropped, so
// a caller must check the scene to know that it worked.
void Harness::to_hub_link(int n) {
    tap(level_->child("hit" + std::to_string(n)));
}

// --- invariants ------------------------------------------------------------------------------

std::string inventory_fault(const engine::Level& level) {
    // Collects all the broken rules of the bar into one text, which is empty when they hold, so a
    // test can compare it with "" and see each fault at once.
    std::ostringstream out;
    const int slots = level.settings().slots;
    // `free` is 1 for a taken slot and 0 for an empty one, and slots count from 1. For 1, 1, 0, 1
    // this gives n = 2, and slot 4 is then reported as taken after a gap.
    int n = 0;
    while (n < slots && level.slots[n + 1].free == 1) ++n;
    std::set<int> seen;
    for (int s = 1; s <= slots; ++s) {
        const engine::Slot& slot = level.slots[s];
        if (s > n && slot.free != 0) out << "slot " << s << " taken after a gap; ";
        if ((slot.free == 1) != (slot.objectId != 0)) out << "slot " << s << " free=" << slot.free << " objectId=" << slot.objectId << "; ";
        // Number 0 means no item, so there is no record or clip to compare for this slot.
        if (slot.objectId == 0) continue;
        const int m = slot.objectId;
        if (!seen.insert(m).second) out << "item " << m << " held twice; ";
        const engine::ItemRecord& rec = level.items[static_cast<std::size_t>(m)];
        // Slot and item must name each other. A move that updates only one side is caught here.
        if (rec.refid != s) out << "item " << m << " in slot " << s << " has refid " << rec.refid << "; ";
        if (rec.id != m) out << "item " << m << " has id " << rec.id << "; ";
        const rt::Clip& it = level.item(m);
        const rt::Clip& marker = level.slot_marker(s);
        // Compared exactly, so an item must have the marker's own coordinates and not just be near
        // them.
        if (it.x != marker.x || it.y != marker.y) out << "item " << m << " is not on slot " << s << "'s marker; ";
    }
    return out.str();
}

// The items in slot order with empty slots left out, so it also shows the order of the bar. An
// item held twice appears twice.
std::vector<int> held_items(const engine::Level& level) {
    std::vector<int> out;
    for (int s = 1; s <= level.settings().slots; ++s)
        if (level.slots[s].objectId) out.push_back(level.slots[s].objectId);
    return out;
}

}  // namespace fixture
