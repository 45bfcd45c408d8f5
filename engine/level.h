#pragma once

// The room engine: one level object per play of a local level.
//
// How a level plugs in
// --------------------
// A level is a class derived from engine::Level, registered in the class
// registry under its name ("level1"); the shell builds it with no arguments
// and stores it in `bgClip`. Its asset symbol of the same name is the level's
// timeline: one scene per labelled frame, with the engine's children on every
// frame (`back_btn`, the inventory bar with "pos1".."pos30" and the item
// clips, `next_inv`, `prev_inv`, the two arrow blockers, the input blocker,
// the examine panels with their close buttons) and the scene objects on the
// frames where they stand. The derived class:
//
//   1. passes its settings row (its own folder's settings.cpp: names,
//      counts, paging, panels, end place) to the base: `Level(engine_settings())`;
//   2. declares its own progress flags as fields (`engine::Flags use, open;`)
//      and, where its names differ from the engine's, references that give
//      the engine's fields its names (`bool& gameStart = gamestart;`);
//   3. fills the hook tables in its constructor (all of them are members of
//      this class, see "Hooks" below; rows are tested in table order):
//        scenes          one SceneEntry per scripted frame (scenes.h):
//                        frame, label, parent (empty on the hub), what its
//                        entry arms and the keys of the looks it applies;
//                        the engine's part of every entry (currentbg, the
//                        push of the parent, the hub's wiring and start
//                        routine) runs first;
//        looks           the keyed look table: path and flag rules;
//        zoom_buttons    button name, handler number (zsssfunN), target
//                        label, the flag that hides it;
//        links           the keyed table of the level's own hotspots;
//        bg1array        the hub link table (entry 0 is "");
//        back_grant      flags and guard of the grant at the head of backfun;
//        panels          per panel: opening extras and the close rule, which
//                        returns whether the panel's item is shown again;
//        use_rules       hitobject's table (UseStyle::rule_table);
//        use_handlers    the named handlers and their keyed rules
//                        (UseStyle::named_handlers);
//        pickup_rules    addstoragefunction's guarded rules;
//        piece_rules     addfun1's guarded rules;
//        removal_rules   freefun1..3 (rule.hook = 1..3) or the
//                        moveinventory table (rule.hook = 0);
//        on_start        extra steps of every start-routine run (a tilt listener);
//   4. registers its scene clip classes (most as engine::SceneRow tables,
//      scene_clip.h) and its mini-puzzles from its own table of puzzle rows
//      (mini_puzzle.h: register_puzzle with the row and its goal<L>, or a
//      MiniPuzzle subclass for a deviation); its end clip is an
//      engine::EndClip (end_clip.h, registered with the settings' end
//      place) or any clip whose frame script calls level_end_sequence(*clip);
//      a level whose end place is its own frame calls
//      level_end_sequence(*this) from that scene's `extra`.
//
// The tables are data, so that check_content (content_check.h) can hold
// every clip path and scene label they name against the level's symbols
// when the game starts.
//
// So a new level is its folder levels/levelN/ (a library of its own, built
// by levels/CMakeLists.txt), its assets and their generator, and its row in
// app/register_classes.cpp; the engine needs no change, and the shell only
// its count of built-in levels (last_local_level, shell/level_numbers.h).
//
// Scene clips and puzzles reach the level through engine::current_level()
// (the shell's `bgClip`) or through their parent, read and set its fields,
// and call its handlers and helpers below. Timed steps of scene clips can
// use engine::after (timed.h). Handlers read the pressed object from
// Event::current_target (a press on a picture child bubbles to it).
// Presses: hub links, Back, items, arrows, pick-ups, pieces, targets and
// puzzle parts act on pointer-down; zoom buttons and close buttons on click.

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/flags.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/shell_link.h"
#include "runtime/clip.h"

namespace engine {

// --- Hooks ----------------------------------------------------------------

// A rule that runs once: when every flag of `when` is set, `condition` (if
// any) holds and `guard` is not set, the guard is set, the items are removed
// one after another (a full removal each), the clip goes to its frame, and
// then `effect` runs (may be empty).
struct GuardedRule {
    FlagList when{};
    std::function<bool()> condition{};  // may be empty: `when` alone
    Flag guard{};
    std::vector<int> removes{};
    int hook = 0;                     // removal_rules: freefunN, 0 for moveinventory
    ClipFrame shows{};
    std::function<void()> effect{};
};

// The grant at the head of backfun: item `item` is added once, at the first
// Back press when the flags of `when` are set and `guard` is not.
struct BackGrant {
    FlagList when{};
    Flag guard{};
    int item = 0;
};

struct PanelRules {
    int panel = 0;
    std::function<void()> opening_extras{};  // may be empty
    // Runs at the close; returns whether the panel's item is shown again
    // (false: its content was taken and it was removed). Under the setting
    // item_back_before_close_rule it runs after the item came back and its
    // answer is not asked.
    std::function<bool()> close_rule{};
};

// The common close steps of an examine panel as a row (Level::panel_rules_of
// makes its PanelRules): the flag `while_open` (if any) is set while the
// panel is open; at the close the item's picture goes to the frame of the
// last picture row whose flag is set, and the item comes back to the bar
// unless `used_up_by` is set (its content was taken and it was removed).
struct FlagFrame {
    Flag when{};
    int frame = 0;
};
struct PanelRow {
    int panel = 0;
    int item = 0;
    std::vector<FlagFrame> picture{};
    Flag used_up_by{};
    Flag while_open{};
};

// One row of hitobject's table: item(s) on target N, when every flag of
// `when` is set and the extra condition holds. Its steps run in this order:
// the item `hides` hidden (it keeps its slot; a clip shows it again at the
// end of its animation), the items removed, the flag set, the clip sent to
// its frame, the checkpoint (the shell's interstitial), the item `hides`
// removed once every flag of `used_up_when` is set, and last the rule's own
// steps, for what the common ones do not say.
struct UseRule {
    std::vector<int> items{};
    int target = 0;
    FlagList when{};                    // may be empty: no flag
    std::function<bool()> condition{};  // may be empty: always
    std::vector<int> removes{};
    Flag sets{};
    ClipFrame shows{};
    bool checkpoint = false;
    std::function<void()> effects{};    // may be empty
    int hides = 0;
    FlagList used_up_when{};            // empty: never used up
};

// One rule of a named use handler: keyed by the selected item, the scene
// shown and the rule's own done flag; k is the number cut from the target's
// name (0 when the handler cuts nothing), and a rule `done_per_k` has one
// done flag per k: number done.number + k. Once the done flag is set its
// steps run in this order: the clip sent to its frame, the child of the
// level hidden, the removal rules (moveinventory), the checkpoint, and last
// the rule's own steps.
struct KeyedUseRule {
    int item = 0;
    std::string scene{};
    Flag done{};
    bool done_per_k = false;
    std::function<bool(int k)> condition{};  // may be empty: none
    ClipFrame shows{};
    std::string hides{};
    bool runs_removal_rules = false;
    bool checkpoint = false;
    std::function<void(int k, rt::Clip& target)> effects{};  // may be empty
};

struct UseHandler {
    std::string name{};                 // listener name: "hitobject", "dollfn", ...
    int name_cut = 0;                   // characters cut off the target's name; 0: k not used
    std::vector<KeyedUseRule> rules{};  // the first that matches acts
};

// --- Engine records ---------------------------------------------------------

struct Slot {
    int free = 0;       // 0 empty, 1 taken
    int objectId = 0;   // item number, 0 when empty (Naming::slot_object_id)
};

struct ItemRecord {
    int id = 0;         // the item's number once armed or added
    int refid = 0;      // the slot it sits in
    bool pressed = false;
};

class Level : public rt::Clip {
public:
    explicit Level(const Settings& settings);
    ~Level() override;

    const Settings& settings() const { return settings_; }
    const Naming& names() const { return settings_.names; }

    // Registers the scene entry scripts from `scenes`.
    void constructed() override;

    // --- engine state ---------------------------------------------------
    bool gamestart = false;             // Naming::gamestart
    rt::Clip* dummy = nullptr;          // the selected item
    int num = 0;                        // item last pressed
    bool panelvar1 = false;             // an examine panel is open
    int open_panel = 0;                 // its number (0: none)
    bool fix = false;                   // the current use removed its item
    int space = 0;                      // slot last handed out
    std::array<double, 31> xpos{}, ypos{};
    int scount1 = 0, scount2 = 0, scount3 = 0;
    bool inVar1 = false, inVar2 = false, inVar3 = false;  // page-watch
    bool h1 = false;                                      // sixth-slot
    std::vector<std::string> backarray;
    std::vector<std::string> bg1array;
    int gcout = 0;                      // pieces held
    bool gvarr = false;                 // full count reached once
    int drcout1 = 0;                    // pieces ever taken
    Flags th;                           // pick-up flags (Naming::pickup_flags)
    Flags g;                            // piece flags (Naming::piece_flags, piece_flag_offset)
    std::array<Slot, 31> slots{};       // index 1..30
    std::array<ItemRecord, 41> items{}; // index = item number

    // --- hooks (filled by the level's constructor) ----------------------
    std::vector<SceneEntry> scenes;
    std::vector<Look> looks;
    std::vector<ZoomButton> zoom_buttons;
    std::vector<Link> links;
    std::optional<BackGrant> back_grant;
    std::vector<PanelRules> panels;
    std::vector<UseRule> use_rules;
    std::vector<UseHandler> use_handlers;
    std::vector<GuardedRule> pickup_rules;
    std::vector<GuardedRule> piece_rules;
    std::vector<GuardedRule> removal_rules;
    std::function<void()> on_start;

    // --- scenes, hub links, Back ------------------------------------------
    void currentbg(const std::string& label);
    void hitfun(rt::Event& e);
    void backfun(rt::Event& e);
    void zsssfun(int number);           // the zoom button handler of that number
    // Sends the level to a scene label and stops there; the target's entry
    // script runs unless it is the scene shown.
    void goto_scene(const std::string& label);
    std::string scene() const { return current_label(); }

    // --- level start and end --------------------------------------------
    void startGame();                   // Naming::start_routine
    // Steps 1 to 5 of the level-end sequence, run by `end_clip`'s frame
    // script (or the level's own frame), then the shell's closing save.
    void level_end_sequence(rt::Clip& end_clip);
    // The sequence's last step (tweeningFunc1 to tweeningFunc4, one routine
    // as it is the same for every level): sends the shell to its escape page.
    void tweeningFunc();

    // --- inventory ----------------------------------------------------------
    void addstorage(rt::Clip& item, int id);
    int getfreespace();
    void placeobj(rt::Clip& item);
    void move_inv();
    // Sets the arrows of a page-watch level after an addition that does not compact.
    void refresh_page_watch_arrows();
    // The item removal: hide, free the slot, clear its id, (fix), compaction.
    void remove_item(int item);
    // addstorage with the item clip of that number.
    void add_item(int item);
    rt::Clip& inventory() const;        // Naming::inventory
    rt::Clip& item(int n) const;        // stobjN / objN
    rt::Clip& slot_marker(int slot) const;
    int item_count() const;             // items held
    // Item n sits in the bar: the slot its record names holds it.
    bool holds(int n) const;

    // --- paging -------------------------------------------------------------
    void movenext_inv(rt::Event& e);
    void moveprev_inv(rt::Event& e);
    void checkout();

    // --- selection and panels ---------------------------------------------
    void selectfun(rt::Event& e);       // Naming::select_handler
    void close_panel(int panel);        // the close steps of that panel
    rt::Clip& panel(int n) const;
    rt::Clip& input_blocker() const;

    // --- pick-ups, pieces, use ----------------------------------------------
    void addstoragefunction(rt::Event& e);  // Naming::pickup_handler
    void addfun1(rt::Event& e);             // Naming::piece_handler
    void hitobject(rt::Event& e);           // UseStyle::rule_table
    void stobjfixed(bool fixed);
    // Ends the selection: the selected item back to alpha 1, nothing selected.
    void deselect();
    // The number (`id`) of the selected item, 0 when nothing is selected.
    int selected_id() const;
    void freefun1();
    void freefun2();
    void freefun3();
    void moveinventory();
    // Runs the removal rules of hook n (1..3), or all of them for 0.
    void run_removal_rules(int hook);

    // --- helpers for scene content, scene clips and puzzles ------------------
    // Button look and the pick-up / piece / use handler on pointer-down.
    void arm_pickup(rt::Clip& pickup);
    void arm_piece(rt::Clip& piece);
    void arm_target(rt::Clip& target);
    // The child `name` of `owner` armed as a pick-up or piece, and hidden at
    // once when it was taken on an earlier visit (its flag is set).
    void arm_pickup_in(rt::Clip& owner, const std::string& name);
    void arm_piece_in(rt::Clip& owner, const std::string& name);
    // Whether the pick-up or piece of that clip name has been taken.
    bool pickup_taken(const std::string& name) const;
    bool piece_taken(const std::string& name) const;
    // A look: its clip goes to the frame of the rules that hold, as the
    // settings' LookMoves say (hidden, shown, opaque: see scenes.h).
    void apply(const Look& look);
    // Every look of the table whose key is listed, in the table's order.
    void apply_looks(const std::vector<std::string>& keys);
    // The named use handler of that name on pointer-down.
    void arm_use_handler(rt::Clip& target, const std::string& handler);
    // The zoom button of that name (a child of this level): button look,
    // click handler zsssfunN; hidden when its flag is set.
    void arm_zoom(const std::string& button);
    // The link of that key: button look and its steps on pointer-down.
    void arm_link(const std::string& key);
    // Button look and a handler of the level's own on pointer-down.
    void on_press(rt::Clip& target, const std::string& handler_name, std::function<void(rt::Event&)> fn);
    void show_blocker(bool shown);
    // The panel rules of a panel row.
    PanelRules panel_rules_of(const PanelRow& row);
    // Sends the clip to its frame when the scene shows it (ClipFrame).
    void show(const ClipFrame& shows);
    void interstitial();                // the shell's interAdFun
    ShellLink& shell() const;           // throws std::logic_error without one
    // Number at the end of a clip's name after cutting `cut` characters.
    static int number_after(const std::string& name, std::size_t cut);

private:
    void run_scene_entry(const SceneEntry& scene);
    void arm_scene(const SceneEntry& scene);
    void hub_wiring();
    void first_start();
    void open_panel_for(int item_number, int panel_number);
    void close_steps(int panel_number);
    // Slides the panel there in the settings' seconds, or jumps for 0.
    void move_panel(rt::Clip& panel, double x, double y);
    const PanelRules* panel_rules(int panel_number) const;
    bool run_rule(GuardedRule& rule);
    void move_marker(int slot, double x, double y);
    void run_use_handler(const UseHandler& handler, rt::Event& e);

    Settings settings_;
};

// The level a clip stands in: its nearest engine::Level ancestor (the level
// itself, a container or a panel of it), else the shell's current level;
// nullptr outside both. level_of throws there instead.
Level* find_level_of(const rt::Clip& clip);
Level& level_of(const rt::Clip& clip);

// `level` as a level class (the current level of a scene clip or puzzle),
// or a logic_error naming the class it is.
template <class L>
L& as(Level& level) {
    auto* l = dynamic_cast<L*>(&level);
    if (!l) throw std::logic_error("the level is a " + level.class_name());
    return *l;
}

// The level a clip stands in as a level class: level_of<level3>(clip)
// throws where level_of does or the level is another class;
// find_level_of<level3>(clip) is nullptr there.
template <class L>
L& level_of(const rt::Clip& clip) {
    return as<L>(level_of(clip));
}
template <class L>
L* find_level_of(const rt::Clip& clip) {
    return dynamic_cast<L*>(find_level_of(clip));
}

}  // namespace engine
