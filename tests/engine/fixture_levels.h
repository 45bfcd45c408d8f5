#pragma once

// Small levels on the room engine, registered only in the tests, with a
// stand-in shell that records what a level asks of it. Their assets are
// tests/fixtures/engine/rooms.json.
//
//   fixwatch  page-watch paging (level 1's settings): counted item 18, back grant 19
//   fixsixth  sixth-slot paging (level 4's settings): counted item 20, back grant 18
//   fixlev3   level 3's names and ways: obj items, drums, named use handlers
//
// Rule-table rooms: "bg1" links hit1-hit3 to "zoom1" (ten pick-ups), "zoom2"
// (the other pick-ups, pieces thing31/thing32, targets 1 and 2, zoom button
// zss1 to "zoom4") and "zoom3" (the exit: door `fd` runs the level end once
// open1). "zoom4" (parent "zoom2") holds the dial lock sol3: l1-l3 on frame
// 2 with th3 solves it: open1, freefun2 (item 3 removed), level to "zoom3".
// Panel 1 (item 1) holds target 3 (item 10 removed there); panel 2 (item 2)
// holds pick-up thing14, whose pick-up rule removes item 2.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/level.h"
#include "runtime/recording_services.h"
#include "runtime/runtime.h"

namespace fixture {

// The shell as far as a level reaches it.
class TestShell : public rt::Clip, public engine::ShellLink {
public:
    void constructed() override;

    rt::Clip& ophide() override { return child("ophide"); }
    rt::Clip& options() override { return child("options"); }
    void start_level_clock(int level) override;
    void incFunc() override { calls.push_back("incFunc"); }
    void scoreFunc(int level) override;
    void interAdFun() override { calls.push_back("interAdFun"); }
    void save_after_level_end() override { calls.push_back("level_end_save"); }
    rt::Clip& main_timeline() override { return *this; }
    rt::Clip* bgClip() override { return level.get(); }

    // Builds a level of that class into cont_mc and makes it current.
    engine::Level& start(const std::string& level_class);

    std::vector<std::string> calls;  // in order: clock1, interAdFun, incFunc, scoreFunc1, escapepage, level_end_save
    std::vector<int> clock_ids;
    int ticks = 0;
    rt::ClipPtr level;
};

class RuleTableRoom : public engine::Level {
public:
    RuleTableRoom(const engine::Settings& settings, int counted, int grant);
    engine::Flags use, open, fr, t;
    std::vector<int> first_pickups, second_pickups;
    int closes = 0;  // close rules run
};

class Level3Room : public engine::Level {
public:
    Level3Room();
    // The engine's fields under level 3's names.
    bool& gameStart = gamestart;
    engine::Flags& temp = th;
    engine::Flags& bt = g;
    int& drcout = gcout;
    engine::Flags a, b, d;
    std::vector<int> pickups;
};

// The settings of a rule-table room: those of the level whose paging rule
// set it plays (level 1: page-watch, level 4: sixth-slot), on a three-link hub.
engine::Settings rule_table_settings(const engine::Settings& paging_of);
engine::Settings level3_settings();

// A change to the settings of the rule-table rooms, made before they are built.
using SettingsChange = std::function<void(engine::Settings&)>;

// Registers the fixture levels, their puzzle and end clip, and the stand-in shell.
void register_fixture_classes(rt::ClassRegistry& classes, const SettingsChange& change = {});

// A runtime over the fixture assets with the stand-in shell on the stage.
struct Harness {
    explicit Harness(const std::string& level_class, const SettingsChange& change = {});
    ~Harness();

    rt::Runtime& runtime() { return *runtime_; }
    TestShell& shell() { return *shell_; }
    engine::Level& level() { return *level_; }
    template <class L>
    L& level_as() { return dynamic_cast<L&>(*level_); }

    // Press and release at the centre of the clip's visible bounds, through
    // hit testing. Returns false (and taps nothing) when the clip shows no
    // picture, or when the hit lands on another clip (then the tap is made).
    bool tap(rt::Clip& clip);
    bool tap(const std::string& dotted_path_from_level);
    // Whether a press at the clip's centre would reach it.
    bool hits(rt::Clip& clip);
    // Only the press.
    bool press(rt::Clip& clip);
    void wait(double ms) { runtime_->advance_ms(ms); }
    // Taps the hub link to a scene and lets the start routine run.
    void to_hub_link(int n);

    rt::RecordingServices services;
    std::unique_ptr<rt::Runtime> runtime_;
    std::shared_ptr<TestShell> shell_holder_;
    TestShell* shell_ = nullptr;
    engine::Level* level_ = nullptr;
};

// Empty when the inventory holds its invariants: with n items, slots 1..n
// taken and the rest empty; taken exactly when objectId names an item; the
// item in slot s has refid s, its number as id, and stands on slot s's
// marker; no item twice. Otherwise what is wrong.
std::string inventory_fault(const engine::Level& level);

// Items in slot order.
std::vector<int> held_items(const engine::Level& level);

}  // namespace fixture
