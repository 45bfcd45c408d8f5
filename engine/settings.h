#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How the next page arrow is decided (see paging.h).
enum class Paging {
    page_watch,  // slots 6, 11, 16 watched by checkout and compaction
    sixth_slot,  // slot 6 alone, set by additions and compaction
};

// When a forward page move runs checkout (page-watch paging only).
enum class ForwardCheckout {
    none,        // sixth-slot paging has no checkout
    before,      // first thing of the move
    after_move,  // right after the page number rose, only when it rose
};

// How items are used on scene objects.
enum class UseStyle {
    rule_table,      // numbered targets "hitstobjN", hitobject's rule table, then stobjfixed
    named_handlers,  // one handler per group of named targets, keyed by item and scene
};

// The names under which a level carries the engine: the engine's own by
// default; a level that names its fields and handlers otherwise gives its
// names in its settings. Everything not listed keeps one name.
struct Naming {
    std::string inventory = "storagedevice";
    std::string item_prefix = "stobj";             // item clips in the bar
    std::string slot_object_id = "objectId";       // slot record field
    std::string next_blocker = "nhit";
    std::string prev_blocker = "phit";
    std::string input_blocker = "panel_stop_mc";
    std::string panel_suffix = "_mc";              // "panel1" + suffix
    std::string close_suffix = "_mc";              // "close1" + suffix
    std::string close_handler;                     // listener name of a close: "close1" + this
    std::string gamestart = "gamestart";
    std::string start_routine = "startGame";
    std::string select_handler = "selectfun";
    std::string pickup_prefix = "thing";           // scene pick-ups
    std::string pickup_handler = "addstoragefunction";
    std::string pickup_flags = "th";
    std::string piece_prefix = "thing";
    std::string piece_handler = "addfun1";
    std::string piece_flags = "g";
    int piece_flag_offset = 0;                     // piece N sets flag N + offset
    std::string close_up_prefix = "zoom";
    std::string puzzle_hook = "freefun";
    bool picture_child = true;  // item state shown by "objN" inside the item (else by the item's own frame)
};

// How a look rule moves its clip when several of its rows hold.
enum class LookMoves {
    to_last_that_holds,   // once, straight to the last row's frame: no frame between runs its script
    through_each_that_holds,  // to every holding row's frame in order, each frame's script running
};

// Where the level-end sequence runs: the frame of an end clip class, or
// (empty class) the level's own frame.
struct EndPlace {
    std::string clip_class;
    int frame = 0;
    std::string scene;  // label of the level's own frame, when clip_class is empty
};

struct PanelGeometry {
    double in_x, in_y;
    double out_x, out_y;
    double seconds;  // of the slide in and out; 0: the panel jumps
};

// The engine settings of one level class, handed over by the level (each
// level's folder holds its own).
struct Settings {
    int level = 1;
    Naming names;
    std::vector<int> scripted_frames;
    int hub_links = 0;
    bool zoom_buttons = true;          // false: named link handlers on pointer-down
    bool back_is_button = true;
    std::string start_routine_name;    // same as names.start_routine
    double start_delay_ms = 10;        // after each hub entry
    std::string clock_id;              // "tId1" ...
    std::string clock_tick;            // "timerFunc1" ...
    bool blocker_hidden_every_run = true;
    std::optional<double> arrow_alpha_at_start = 0.58;  // none: as placed
    int items_armed = 20;
    int slots = 30;
    int last_page = 5;
    Paging paging = Paging::page_watch;
    ForwardCheckout forward_checkout = ForwardCheckout::before;
    std::map<int, int> panels;         // item number -> panel number
    PanelGeometry panel{580, 330, 580, 1500, 0.5};
    // The selected item stays selected (at its alpha) while its panel is
    // open and after the close; false: the open ends the selection.
    bool selection_kept_with_panel = false;
    // The shell's cover over the options button comes up before the panel's
    // opening extras run; false: after them.
    bool cover_before_opening_extras = false;
    // At a close the panel's item comes back to the bar before the close
    // rule runs, whatever the rule answers; false: the rule runs first and
    // decides whether the item comes back.
    bool item_back_before_close_rule = false;
    UseStyle use = UseStyle::rule_table;
    LookMoves look_moves = LookMoves::to_last_that_holds;
    bool removal_sets_fix = true;      // a removal marks the use as having taken its item (fix)
    int counted_item = 0;
    int full_count = 0;                // pieces that complete the counted item
    bool piece_compacts = false;       // the piece handler ends with compaction
    int back_grant_item = 0;           // 0: no back grant
    int puzzle_hooks = 0;              // freefun1..N; 0 with moveinventory
    EndPlace end;
    bool save_at_end = false;          // the shell's incFunc before the score
    int pickup_flag_max = 33;          // pick-up N sets its flag for N 1..33
    int item_name_cut = 5;             // "stobj" 5 / "obj" 3
    int pickup_name_cut = 5;           // "thing" 5 / "stobj" 5
    int piece_name_cut = 5;            // "thing" 5 / "dr" 2
    int target_name_cut = 8;           // "hitstobj"
};

// The frames of the given ranges (first, last), in order.
std::vector<int> frames(std::initializer_list<std::pair<int, int>> ranges);

// Scene label of a close-up with number n ("zoom4", "z5").
std::string close_up_label(const Settings& s, int n);

}  // namespace engine
