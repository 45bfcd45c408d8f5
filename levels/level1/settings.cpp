/*
 * Fills one engine::Settings with level 1's values on the first request and hands out that same
 * constant object from then on.
 */
#include "levels/level1/settings.h"

namespace level1 {

namespace {

engine::Settings make() {
    engine::Settings s;
    s.level = 1;
    s.scripted_frames = engine::frames({{1, 25}});
    // Matches the 16 named entries of bg1array, whose entry 0 is empty.
    s.hub_links = 16;
    s.back_is_button = true;
    s.start_routine_name = "startGame";
    s.start_delay_ms = 10;
    s.clock_id = "tId1";
    s.clock_tick = "timerFunc1";
    s.items_armed = 20;
    s.last_page = 5;
    s.paging = engine::Paging::page_watch;
    s.forward_checkout = engine::ForwardCheckout::before;
    s.panels = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {20, 5}};
    s.panel = {580, 330, 580, 1500, 0.5};
    s.selection_kept_with_panel = false;
    s.cover_before_opening_extras = false;
    s.item_back_before_close_rule = false;
    s.use = engine::UseStyle::rule_table;
    s.counted_item = 18;
    s.full_count = 6;
    s.back_grant_item = 19;
    // The puzzle rows use hooks 1 to 3; a row with 0 has none.
    s.puzzle_hooks = 3;
    s.end = {"ghg_336", 2, ""};
    s.save_at_end = false;
    return s;
}

}  // namespace

const engine::Settings& engine_settings() {
    static const engine::Settings s = make();
    return s;
}

}  // namespace level1
