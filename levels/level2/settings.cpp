/*
 * Builds the engine settings of level 2 on the first call and returns a reference to that same
 * object on every later one.
 */
#include "levels/level2/settings.h"

namespace level2 {

namespace {

engine::Settings make() {
    engine::Settings s;
    s.level = 2;
    s.scripted_frames = engine::frames({{1, 28}});
    // Must equal the number of scene names in bg1array, entries 1 to 14.
    s.hub_links = 14;
    s.back_is_button = false;
    s.start_routine_name = "startGame";
    s.start_delay_ms = 10;
    s.clock_id = "tId2";
    s.clock_tick = "timerFunc2";
    s.items_armed = 17;
    s.last_page = 5;
    s.paging = engine::Paging::sixth_slot;
    s.forward_checkout = engine::ForwardCheckout::none;
    s.panels = {{1, 1}, {2, 2}};
    s.panel = {580, 330, 580, 1500, 0.5};
    s.selection_kept_with_panel = false;
    s.cover_before_opening_extras = false;
    s.item_back_before_close_rule = false;
    s.use = engine::UseStyle::rule_table;
    s.counted_item = 7;
    s.full_count = 2;
    s.back_grant_item = 0;
    // The highest hook number among the mini-puzzle rows: soll1 uses hook 1 and soll5 hook 2.
    s.puzzle_hooks = 2;
    s.end = {"Symbol24_282", 4, ""};
    s.save_at_end = true;
    return s;
}

}  // namespace

const engine::Settings& engine_settings() {
    static const engine::Settings s = make();
    return s;
}

}  // namespace level2
