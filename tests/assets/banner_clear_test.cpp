// Nothing a player reads or presses on a level lies under the advert banner
// (runtime/banner.h), which stands over the bottom centre of the stage from
// the first title screen on: no caption or text of a scene, of the engine's
// clips or of an open panel, and no caption, clue or centre of an item in
// any slot of the bar, placed and paged there by the engine.
//
// Scene clips are walked through their symbols on every frame, where the
// assets place them; the engine's own placements (items in slots, open
// panels) are made by the engine of the running level.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_player.h"
#include "engine/level.h"
#include "runtime/banner.h"
#include "shell/level_numbers.h"
#include "tests/assets/text_boxes.h"
#include "tests/common/playthrough_opening.h"

namespace {

using asset_test::describe;
using asset_test::overlap;

// Every caption and text of a symbol and what it places, on all their
// frames, with the symbol's clip at a stage point: those under the banner.
class BannerWalk {
public:
    BannerWalk(CaptionCanvas& canvas, const rt::AssetLibrary& library, rt::Rect banner)
        : canvas_(canvas), library_(library), banner_(banner) {}

    void walk(const rt::Symbol& s, double x, double y, const std::string& path,
              const std::set<std::string>& left_out = {}) {
        ++texts_walked_;
        for (const auto& p : s.pictures) {
            if (p.caption.empty()) continue;
            rt::Rect box = asset_test::place_caption(canvas_, p, x, y, 0).box;
            if (overlap(box, banner_))
                under_.push_back(path + ": caption \"" + p.caption + "\" " + describe(box));
        }
        if (s.text) {
            rt::Rect box = asset_test::text_field_box(canvas_, s, x, y);
            if (overlap(box, banner_)) under_.push_back(path + ": its text, " + describe(box));
        }
        for (const auto& c : s.children) {
            if (left_out.count(c.name)) continue;
            // A class made by code alone has no symbol to walk.
            if (const rt::Symbol* child = library_.find(c.symbol)) walk(*child, x + c.x, y + c.y, path + "." + c.name);
        }
    }

    void fail_if_under(const std::string& what) { under_.push_back(what); }
    const std::vector<std::string>& under() const { return under_; }
    int walked() const { return texts_walked_; }

private:
    CaptionCanvas& canvas_;
    const rt::AssetLibrary& library_;
    rt::Rect banner_;
    std::vector<std::string> under_;
    int texts_walked_ = 0;
};

class BannerClear : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_EQ(canvas.error, "");
        std::ostringstream out, err;
        const std::string opening =
            level_test::script_until(level_test::playthrough_path(ESCAPE_SOURCE_DIR, GetParam()), "expect scene bg1");
        ASSERT_EQ(app::run_script_text(game, opening, out, err), 0) << err.str();
        level = dynamic_cast<engine::Level*>(game.current_level());
        ASSERT_NE(level, nullptr);
    }

    rt::Rect banner() { return rt::banner_bounds(game.runtime().stage().width(), game.runtime().stage().height()); }
    const rt::AssetLibrary& library() { return game.runtime().library(); }

    std::set<int> panel_numbers() const {
        std::set<int> out;
        for (const auto& [item, panel] : level->settings().panels) out.insert(panel);
        return out;
    }

    static void expect_clear(const BannerWalk& walk) {
        for (const std::string& under : walk.under()) ADD_FAILURE() << under << " lies under the banner";
    }

    app::Game game;
    CaptionCanvas canvas;
    engine::Level* level = nullptr;
};

TEST_P(BannerClear, NoCaptionOrTextOfAScenePanelOrTheEngineLiesUnderIt) {
    BannerWalk walk(canvas, library(), banner());
    const std::string name = "level" + std::to_string(GetParam());
    // The bar's items wait off the stage until the engine places them, and
    // the panels below it until the engine opens them.
    std::set<std::string> placed_by_the_engine{level->names().inventory};
    for (int n : panel_numbers()) placed_by_the_engine.insert(level->panel(n).name());
    walk.walk(*level->symbol(), level->stage_x(), level->stage_y(), name, placed_by_the_engine);

    const engine::PanelGeometry& open = level->settings().panel;
    for (int n : panel_numbers()) {
        rt::Clip& panel = level->panel(n);
        walk.walk(*panel.symbol(), level->stage_x() + open.in_x, level->stage_y() + open.in_y, name + "." + panel.name());
    }
    expect_clear(walk);
    EXPECT_GT(walk.walked(), 100);
}

TEST_P(BannerClear, NoItemInAnySlotOfAnyPageHasItsCaptionClueOrCentreUnderIt) {
    BannerWalk walk(canvas, library(), banner());
    const engine::Settings& settings = level->settings();
    std::vector<rt::Clip*> items;
    for (const auto& c : level->inventory().children())
        if (c->name().rfind(settings.names.item_prefix, 0) == 0) items.push_back(c.get());
    ASSERT_GE(items.size(), 15u);

    std::set<std::pair<double, double>> places;
    constexpr int per_page = 5;
    for (int page = 0; page <= settings.last_page; ++page) {
        for (int slot = page * per_page + 1; slot <= std::min((page + 1) * per_page, settings.slots); ++slot) {
            for (rt::Clip* item : items) {
                // As an addition hands the item its slot: the record names
                // the slot, placeobj moves the item to the slot's marker.
                const int n = std::stoi(item->name().substr(settings.names.item_prefix.size()));
                level->items.at(static_cast<std::size_t>(n)).id = n;
                level->items.at(static_cast<std::size_t>(n)).refid = slot;
                level->placeobj(*item);
                const std::string where = item->name() + " in slot " + std::to_string(slot);
                walk.walk(*item->symbol(), item->stage_x(), item->stage_y(), where);
                rt::Rect b = item->visible_bounds();
                places.insert({b.x, b.y});
                if (banner().contains(b.x + b.w / 2, b.y + b.h / 2))
                    walk.fail_if_under(where + ": the centre a tap presses, of its " + describe(b));
            }
        }
        rt::Event next;
        level->movenext_inv(next);
    }
    expect_clear(walk);
    // The engine shows a page's five slots at the same five places.
    EXPECT_EQ(places.size(), static_cast<std::size_t>(per_page));
    for (const auto& [x, y] : places) {
        EXPECT_GE(x, 0);
        EXPECT_LT(x, game.runtime().stage().width());
        EXPECT_LT(y, game.runtime().stage().height());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BannerClear, ::testing::Range(1, shell::last_local_level + 1),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
