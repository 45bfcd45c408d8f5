#include "levels/level3/settings.h"

namespace level3 {

namespace {

// Level 3 carries the engine under names of its own.
engine::Naming names() {
    engine::Naming n;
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
    n.piece_flag_offset = 4;  // drum N sets bt(N+4)
    n.close_up_prefix = "z";
    n.puzzle_hook = "moveinventory";
    n.picture_child = false;
    return n;
}

engine::Settings make() {
    engine::Settings s;
    s.level = 3;
    s.names = names();
    s.scripted_frames = engine::frames({{1, 36}, {38, 38}});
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
    s.paging = engine::Paging::page_watch;
    s.forward_checkout = engine::ForwardCheckout::after_move;
    s.panels = {{21, 1}, {1, 2}, {12, 3}, {19, 4}, {23, 5}, {22, 6}, {24, 7}};
    s.panel = {509.85, 265.7, 537.2, 1289.9, 0};
    s.selection_kept_with_panel = true;
    s.cover_before_opening_extras = true;
    s.item_back_before_close_rule = true;
    s.use = engine::UseStyle::named_handlers;
    // A look rule steps its clip through every frame whose row holds, so the
    // frame scripts on the way run (the last that holds decides the frame).
    s.look_moves = engine::LookMoves::through_each_that_holds;
    s.removal_sets_fix = false;
    s.counted_item = 9;
    s.full_count = 3;
    s.piece_compacts = true;
    s.back_grant_item = 0;
    s.puzzle_hooks = 0;
    s.end = {"", 31, "z30"};
    s.save_at_end = true;
    s.item_name_cut = 3;
    s.pickup_name_cut = 5;
    s.piece_name_cut = 2;
    return s;
}

}  // namespace

const engine::Settings& engine_settings() {
    static const engine::Settings s = make();
    return s;
}

}  // namespace level3
