#include "engine/settings.h"

#include <stdexcept>

namespace engine {

namespace {

Naming common_names() {
    Naming n;
    n.inventory = "storagedevice";
    n.item_prefix = "stobj";
    n.slot_object_id = "objectId";
    n.next_blocker = "nhit";
    n.prev_blocker = "phit";
    n.input_blocker = "panel_stop_mc";
    n.panel_suffix = "_mc";
    n.close_suffix = "_mc";
    n.close_handler = "";
    n.gamestart = "gamestart";
    n.start_routine = "startGame";
    n.select_handler = "selectfun";
    n.pickup_prefix = "thing";
    n.pickup_handler = "addstoragefunction";
    n.pickup_flags = "th";
    n.piece_prefix = "thing";
    n.piece_handler = "addfun1";
    n.piece_flags = "g";
    n.piece_flag_offset = 0;
    n.close_up_prefix = "zoom";
    n.puzzle_hook = "freefun";
    n.picture_child = true;
    return n;
}

Naming level3_names() {
    Naming n;
    n.inventory = "inventory";
    n.item_prefix = "obj";
    n.slot_object_id = "objId";
    n.next_blocker = "next_hit";
    n.prev_blocker = "prev_hit";
    n.input_blocker = "stop_panel";
    n.panel_suffix = "";
    n.close_suffix = "";
    n.close_handler = "func";
    n.gamestart = "gameStart";
    n.start_routine = "startFunc";
    n.select_handler = "selectfn";
    n.pickup_prefix = "stobj";
    n.pickup_handler = "addfun";
    n.pickup_flags = "temp";
    n.piece_prefix = "dr";
    n.piece_handler = "drumfn";
    n.piece_flags = "bt";
    n.piece_flag_offset = 4;
    n.close_up_prefix = "z";
    n.puzzle_hook = "moveinventory";
    n.picture_child = false;
    return n;
}

std::vector<int> frames(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> out;
    for (auto [a, b] : ranges)
        for (int f = a; f <= b; ++f) out.push_back(f);
    return out;
}

Settings level1() {
    Settings s;
    s.level = 1;
    s.names = common_names();
    s.scripted_frames = frames({{1, 25}});
    s.hub_links = 16;
    s.zoom_buttons = true;
    s.back_is_button = true;
    s.start_routine_name = "startGame";
    s.start_delay_ms = 10;
    s.clock_id = "tId1";
    s.clock_tick = "timerFunc1";
    s.blocker_hidden_every_run = true;
    s.arrow_alpha_at_start = 0.58;
    s.items_armed = 20;
    s.last_page = 5;
    s.paging = Paging::page_watch;
    s.forward_checkout = ForwardCheckout::before;
    s.panels = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {20, 5}};
    s.panel = {580, 330, 580, 1500, 0.5};
    s.selection_kept_with_panel = false;
    s.use = UseStyle::rule_table;
    s.removal_sets_fix = true;
    s.counted_item = 18;
    s.full_count = 6;
    s.back_grant_item = 19;
    s.puzzle_hooks = 3;
    s.mini_puzzles = {"sol1", "sol2", "sol3", "sol4", "sol5", "sol6", "sol7"};
    s.end = {"ghg_336", 2, ""};
    s.save_at_end = false;
    return s;
}

Settings level2() {
    Settings s = level1();
    s.level = 2;
    s.scripted_frames = frames({{1, 28}});
    s.hub_links = 14;
    s.back_is_button = false;
    s.clock_id = "tId2";
    s.clock_tick = "timerFunc2";
    s.items_armed = 17;
    s.paging = Paging::sixth_slot;
    s.forward_checkout = ForwardCheckout::none;
    s.panels = {{1, 1}, {2, 2}};
    s.counted_item = 7;
    s.full_count = 2;
    s.back_grant_item = 0;
    s.puzzle_hooks = 2;
    s.mini_puzzles = {"soll1", "soll2", "soll3", "soll4", "soll5"};
    s.end = {"Symbol24_282", 4, ""};
    s.save_at_end = true;
    return s;
}

Settings level3() {
    Settings s;
    s.level = 3;
    s.names = level3_names();
    s.scripted_frames = frames({{1, 36}, {38, 38}});
    s.hub_links = 21;
    s.zoom_buttons = false;
    s.back_is_button = true;
    s.start_routine_name = "startFunc";
    s.start_delay_ms = 0;
    s.clock_id = "tId3";
    s.clock_tick = "timerFunc3";
    s.blocker_hidden_every_run = false;
    s.arrow_alpha_at_start = std::nullopt;
    s.items_armed = 24;
    s.last_page = 4;
    s.paging = Paging::page_watch;
    s.forward_checkout = ForwardCheckout::after_move;
    s.panels = {{21, 1}, {1, 2}, {12, 3}, {19, 4}, {23, 5}, {22, 6}, {24, 7}};
    s.panel = {509.85, 265.7, 537.2, 1289.9, 0};
    s.selection_kept_with_panel = true;
    s.use = UseStyle::named_handlers;
    s.removal_sets_fix = false;
    s.counted_item = 9;
    s.full_count = 3;
    s.piece_compacts = true;
    s.back_grant_item = 0;
    s.puzzle_hooks = 0;
    s.mini_puzzles = {"puzzle3", "puzzle4", "puzzle5", "puzzle6"};
    s.end = {"", 31, "z30"};
    s.save_at_end = true;
    s.item_name_cut = 3;
    s.pickup_name_cut = 5;
    s.piece_name_cut = 2;
    return s;
}

Settings level4() {
    Settings s = level1();
    s.level = 4;
    s.scripted_frames = frames({{1, 4}, {7, 7}, {9, 13}, {15, 16}, {19, 21}, {25, 27}, {29, 29}, {31, 34}});
    s.hub_links = 14;
    s.back_is_button = false;
    s.clock_id = "tId4";
    s.clock_tick = "timerFunc4";
    s.items_armed = 21;
    s.paging = Paging::sixth_slot;
    s.forward_checkout = ForwardCheckout::none;
    s.panels = {};
    for (int i = 1; i <= 10; ++i) s.panels[i] = i;
    s.panels[17] = 11;
    s.counted_item = 20;
    s.full_count = 5;
    s.back_grant_item = 18;
    s.puzzle_hooks = 3;
    s.mini_puzzles = {"solu1", "solu2", "solu3", "solu4"};
    s.end = {"Symbol15copy_677", 7, ""};
    s.save_at_end = false;
    return s;
}

}  // namespace

const Settings& settings_of(int level) {
    static const Settings table[] = {level1(), level2(), level3(), level4()};
    if (level < 1 || level > 4) throw std::out_of_range("no engine settings for level " + std::to_string(level));
    return table[level - 1];
}

std::string close_up_label(const Settings& s, int n) { return s.names.close_up_prefix + std::to_string(n); }

}  // namespace engine
