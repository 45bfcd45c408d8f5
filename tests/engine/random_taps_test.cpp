// Property test: seeded random taps on every fixture level, with the engine's
// invariants checked after every event. A failure names its seed; set
// ENGINE_RANDOM_SEED to replay that seed alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "tests/engine/fixture_levels.h"

namespace {

using fixture::Harness;

// Every clip with a picture of its own that can be seen on the stage.
void tappable(rt::Clip& c, std::vector<rt::Clip*>& out) {
    if (!c.visible) return;
    if (c.picture()) {
        rt::Rect b = c.visible_bounds();
        if (!b.empty() && b.x + b.w > 0 && b.y + b.h > 0 && b.x < 1280 && b.y < 720) out.push_back(&c);
    }
    for (const auto& k : c.children()) tappable(*k, out);
}

std::string parent_of(const engine::Level& level, const std::string& label) {
    for (const auto& s : level.scenes)
        if (s.label == label) return s.parent;
    return "?";
}

// What must hold after every event; empty when it does.
std::string fault(Harness& h) {
    engine::Level& level = h.level();
    std::ostringstream out;
    out << fixture::inventory_fault(level);
    if (level.panelvar1 != (level.open_panel != 0)) out << "panelvar1 disagrees with the open panel; ";
    if (level.scount1 < 0 || level.scount1 > level.settings().last_page) out << "page " << level.scount1 << "; ";
    const std::string scene = level.scene();
    if (scene != "bg1" && (level.backarray.empty() || level.backarray.back() != parent_of(level, scene)))
        out << "the back stack's last label is not the parent of " << scene << "; ";
    int panel_item = 0;
    for (auto [item, panel] : level.settings().panels)
        if (panel == level.open_panel) panel_item = item;
    for (int s = 1; s <= level.settings().slots; ++s) {
        const int m = level.slots[s].objectId;
        if (m && m != panel_item && !level.item(m).visible) out << "held item " << m << " is hidden; ";
    }
    if (level.dummy) {
        if (!level.settings().selection_kept_with_panel && level.panelvar1 && level.dummy == &level.item(panel_item))
            out << "the open panel's item is selected; ";
        // Level 3 keeps a panel's item selected after closing, drawn at alpha 1.
        if (!level.settings().selection_kept_with_panel && level.dummy->visible && level.dummy->alpha != 0.4) out << "the selection is not drawn at 0.4; ";
    }
    return out.str();
}

struct Totals {
    int taps = 0, items_seen = 0, ends = 0;
};

// Returns the first fault, with the step that showed it.
std::string run_seed(const char* level_class, unsigned seed, int events, Totals& totals) {
    Harness h(level_class);
    std::mt19937 rng(seed);
    h.wait(20);
    int most_items = 0;
    for (int i = 0; i < events; ++i) {
        std::uniform_int_distribution<int> kind(0, 99);
        const int k = kind(rng);
        std::string what;
        if (k < 12) {
            std::uniform_int_distribution<int> ms(0, 400);
            int t = ms(rng);
            h.wait(t);
            what = "wait " + std::to_string(t);
        } else {
            std::vector<rt::Clip*> candidates;
            tappable(h.runtime().stage(), candidates);
            if (candidates.empty()) continue;
            std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
            rt::Clip* c = candidates[pick(rng)];
            what = "tap " + c->name() + " (" + c->class_name() + ")";
            if (k < 17) h.press(*c);  // a press whose release never comes
            else h.tap(*c);
            ++totals.taps;
        }
        most_items = std::max(most_items, h.level().item_count());
        if (std::string f = fault(h); !f.empty())
            return "seed " + std::to_string(seed) + ", event " + std::to_string(i) + " (" + what + "): " + f;
    }
    totals.items_seen += most_items;
    if (h.shell().current_label() == "escapepage") ++totals.ends;
    return "";
}

void property(const char* level_class) {
    const int seeds = 8, events = 2500;
    Totals totals;
    if (const char* only = std::getenv("ENGINE_RANDOM_SEED")) {
        std::string f = run_seed(level_class, static_cast<unsigned>(std::strtoul(only, nullptr, 10)), events, totals);
        EXPECT_EQ(f, "");
        return;
    }
    for (int s = 0; s < seeds; ++s) {
        const unsigned seed = 1000u * static_cast<unsigned>(s) + 17u;
        std::string f = run_seed(level_class, seed, events, totals);
        EXPECT_EQ(f, "") << level_class;
        if (!f.empty()) return;
    }
    // The taps did reach the engine: items were picked up.
    EXPECT_GT(totals.items_seen, seeds * 3) << level_class;
    std::cout << level_class << ": " << totals.taps << " taps, most items held per seed on average "
              << totals.items_seen / seeds << ", " << totals.ends << " of " << seeds << " seeds reached the end\n";
}

TEST(RandomTaps, PageWatchLevel) { property("fixwatch"); }
TEST(RandomTaps, SixthSlotLevel) { property("fixsixth"); }
TEST(RandomTaps, Level3Names) { property("fixlev3"); }

}  // namespace
