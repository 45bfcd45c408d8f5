/*
 * Builds level 4's engine settings on the first request and returns the same constant object from
 * then on. Several values mirror the level's own tables and must change with them.
 */
#include "levels/level4/settings.h"

namespace level4 {

namespace {

engine::Settings make() {
    engine::Settings s;
    s.level = 4;
    // The same frames as the rows of scenes in fill_scenes, both ends included: {9, 13} stands for
    // 9 to 13.
    s.scripted_frames =
        engine::frames({{1, 4}, {7, 7}, {9, 13}, {15, 16}, {19, 21}, {25, 27}, {29, 29}, {31, 34}});
    // bg1array has 15 entries, but entry 0 is empty.
    s.hub_links = 14;
    s.back_is_button = false;
    s.start_routine_name = "startGame";
    s.start_delay_ms = 10;
    s.clock_id = "tId4";
    s.clock_tick = "timerFunc4";
    s.items_armed = 21;
    s.last_page = 5;
    s.paging = engine::Paging::sixth_slot;
    s.forward_checkout = engine::ForwardCheckout::none;
    for (int i = 1; i <= 10; ++i) s.panels[i] = i;  // item N opens panel N
    // Matches the row {11, 17} in fill_panels.
    s.panels[17] = 11;
    s.panel = {580, 330, 580, 1500, 0.5};
    s.selection_kept_with_panel = false;
    s.cover_before_opening_extras = false;
    s.item_back_before_close_rule = false;
    s.use = engine::UseStyle::rule_table;
    s.counted_item = 20;
    s.full_count = 5;
    s.back_grant_item = 18;
    s.puzzle_hooks = 3;
    // Frame 7 of this clip runs level_end in reveal_clips.
    s.end = {"Symbol15copy_677", 7, ""};
    s.save_at_end = false;
    return s;
}

}  // namespace

const engine::Settings& engine_settings() {
    static const engine::Settings s = make();
    return s;
}

}  // namespace level4
