// Level 1's scenes: the hub link table, the zoom buttons, one entry script
// per frame and the look rules the scripts re-apply from the flags.
#include <string>

#include "levels/level1/level1.h"

namespace level1 {

namespace {
std::string str(int n) { return std::to_string(n); }
}  // namespace

void level1::fill_scenes() {
    bg1array = {"",       "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom9",  "zoom10", "zoom11", "zoom14",
                "zoom20", "zoom22", "zoom25", "zoom26", "zoom28", "zoom29", "zoom32", "zoom33"};

    zoom_buttons = {
        {"zss1", 1, "zoom1"},    {"zss2", 2, "zoom4"},    {"zss3", 3, "zoom13"},
        {"zss4", 4, "zoom24"},   {"zss5", 5, "zoom27"},   {"zss6", 6, "zoom31"},
        {"zss11", 11, "zoom35"}, {"zss12", 12, "zoom35"}, {"zss13", 13, "zoom35"},
    };

    // frame, label, parent (where Back leads), what the entry script arms and shows
    scenes = {
        {.frame = 1, .label = "bg1", .parent = "", .extra = [this] {
             look_cup1();
             look_pumpkin();
             look_pump();
             look_pickup(10);
             look_flower();
             look_pickup(8);
             look_box();
             look_cup2();
             look_cup4();
             look_cake();
             look_drumps();
             look_lock_box();
             look_cans();
             look_hub_pots();
             look_cu();
             look_fruits();
             look_pickup(1);
             look_pickup(20);
         }},
        {.frame = 2, .label = "zoom1", .parent = "zoom2"},
        {.frame = 3, .label = "zoom2", .parent = "bg1", .extra = [this] {
             arm_zoom("zss1");
             look_cup1();
             hide_when("zss1", open[1]);
         }},
        {.frame = 4, .label = "zoom3", .parent = "bg1", .extra = [this] {
             arm_zoom("zss2");
             look_pump();
         }},
        {.frame = 5, .label = "zoom4", .parent = "zoom3", .extra = [this] {
             for (int s = 1; s <= 3; ++s)
                 on_press(descendant("pump.s" + str(s)), "click_fun", [this](rt::Event& e) { click_fun(e); });
             arm_pickup_in(*this, "thing15");
             look_switches();
             look_pickup(15);  // the red gear lies beside the switches here
         }},
        {.frame = 6, .label = "zoom5", .parent = "bg1", .extra = [this] {
             arm_pickup_in(*this, "thing8");
             // The flower's pick-up is armed only while the flower still holds it.
             if (child("flower").current_frame() == 1) arm_pickup_in(child("flower"), "thing11");
             look_pickup(8);
             look_flower();
             look_cup4();
         }},
        {.frame = 7, .label = "zoom6", .parent = "bg1", .extra = [this] {
             for (int n = 21; n <= 23; ++n) arm_target(child("hitstobj" + str(n)));
             look_puzzle_pots();
             for (int n = 11; n <= 13; ++n) arm_zoom("zss" + str(n));
         }},
        {.frame = 8, .label = "zoom9", .parent = "bg1", .extra = [this] { look_cake(); }},
        {.frame = 9, .label = "zoom10", .parent = "bg1", .extra = [this] { look_box(); }},
        {.frame = 10, .label = "zoom11", .parent = "bg1", .extra = [this] {
             look_drumps();
             look_lock_box();
         }},
        {.frame = 11, .label = "zoom13", .parent = "zoom14", .extra = [this] {
             descendant("puc.m5").visible = false;
             descendant("puc.m6").visible = false;
         }},
        {.frame = 12, .label = "zoom14", .parent = "bg1", .extra = [this] {
             arm_zoom("zss3");
             look_cu();
             hide_when("zss3", open[2]);
         }},
        {.frame = 13, .label = "zoom20", .parent = "bg1", .extra = [this] { look_cup4(); }},
        {.frame = 14, .label = "zoom22", .parent = "bg1", .extra = [this] {
             // Both cans must be tapped within one visit.
             k = kk1 = kk2 = 0;
             if (use.all(15, 20)) swapfun();
             arm_pickup_in(*this, "thing10");
             look_pickup(10);
             look_cans();
             look_opened_cans();
         }},
        {.frame = 15, .label = "zoom24", .parent = "zoom25"},
        {.frame = 16, .label = "zoom25", .parent = "bg1", .extra = [this] {
             arm_zoom("zss4");
             look_pumpkin();
             hide_when("zss4", open[3]);
         }},
        {.frame = 17, .label = "zoom26", .parent = "bg1", .extra = [this] { look_cup2(); }},
        {.frame = 18, .label = "zoom28", .parent = "bg1", .extra = [this] {
             arm_zoom("zss5");
             look_lock_box();
             hide_when("zss5", open[22]);
         }},
        {.frame = 19, .label = "zoom29", .parent = "bg1", .extra = [this] {
             arm_pickup_in(*this, "thing1");
             look_pickup(1);
         }},
        {.frame = 20, .label = "zoom31", .parent = "zoom32"},
        {.frame = 21, .label = "zoom32", .parent = "bg1", .extra = [this] {
             arm_zoom("zss6");
             look_pickup(1);
             look_exit_door();
             look_cup2();
             look_cup1();
             look_cu();
             look_pump();
         }},
        {.frame = 22, .label = "zoom27", .parent = "zoom28", .extra = [this] { look_lock(); }},
        {.frame = 23, .label = "zoom33", .parent = "bg1", .extra = [this] {
             arm_pickup_in(*this, "thing20");
             look_pickup(20);
         }},
        {.frame = 24, .label = "zoom34", .parent = "zoom22", .extra = [this] { look_fruits(); }},
        {.frame = 25, .label = "zoom35", .parent = "zoom6", .extra = [this] { look_solved_pot(); }},
    };
}

// --- look rules ----------------------------------------------------------------

void level1::look_cup1() { look("cup1", {{open[1], 2}}); }

void level1::look_pumpkin() { look("pumpkin", {{open[3], 2}}); }

void level1::look_pump() {
    hide_when("pump.thing15", th[15]);
    look_switches();
}

void level1::look_switches() {
    look("pump.s1", {{open[31], 2}});
    look("pump.s2", {{open[32], 2}});
    look("pump.s3", {{open[33], 2}});
}

void level1::look_pickup(int n) { hide_when("thing" + str(n), th[n]); }

void level1::look_flower() { look("flower", {{th[11], 2}, {use[11], 2}, {use[12], 13}}); }

void level1::look_box() {
    look("box", {{open[5], 2}, {open[6], 3}, {open[7], 4}, {open[8], 5}, {open[9], 6}, {open[10], 7}});
}

void level1::look_cup2() { look("cup2", {{open[11], 2}}); }

void level1::look_cup4() { look("cup4", {{open[12], 2}}); }

void level1::look_cake() { look("cake", {{use[1], 9}}); }

void level1::look_drumps() { look("drumps", {{use[2], 8}}); }

void level1::look_lock_box() { look("lock.lo", {{use[3], 3}, {open[22], 4}}); }

void level1::look_lock() { look("lock", {{use[3], 4}}); }

void level1::look_cans() {
    look("can4", {{use[9], 4}, {use[18], 6}});
    look("can1", {{use[15], 3}});
    look("can2", {{use[16], 3}});
    look("can3", {{use[17], 3}});
    look("can5", {{use[19], 3}});
    look("can6", {{use[20], 3}});
}

void level1::look_opened_cans() {
    look("can1", {{open[30], 4}});
    look("can2", {{open[30], 4}});
    look("fruits", {{open[30], 6}});
}

void level1::look_fruits() { look("fruits", {{open[30], 6}}); }

void level1::look_cu() { look("cu", {{open[2], 2}}); }

void level1::show_flowers(const std::string& pots) {
    engine::Flags* in_pot[] = {&l, &ll, &lll};
    for (int p = 1; p <= 3; ++p)
        for (int n = 1; n <= 9; ++n) descendant(pots + "flo" + str(p) + ".f" + str(n)).visible = (*in_pot[p - 1])[n];
}

void level1::look_hub_pots() {
    show_flowers("");
    for (int p = 1; p <= 3; ++p) descendant("flo" + str(p) + ".thing23").visible = open[25 + p] && !g[23];
}

void level1::look_puzzle_pots() {
    for (int n = 11; n <= 13; ++n) child("zss" + str(n)).visible = false;
    if (use.any(21, 23))
        for (int n = 21; n <= 23; ++n) child("hitstobj" + str(n)).visible = false;
    show_flowers("flowpuz.");
    for (int p = 1; p <= 3; ++p) {
        const std::string pot = "flowpuz.flo" + str(p);
        descendant(pot + ".thing23").visible = false;
        if (!open[25 + p]) continue;
        child("zss1" + str(p)).visible = true;
        descendant(pot + ".ff" + str(p)).visible = false;
        descendant(pot + ".thing23").visible = true;
    }
    if (g[23])
        for (int p = 1; p <= 3; ++p) {
            child("zss1" + str(p)).visible = false;
            descendant("flowpuz.flo" + str(p) + ".thing23").visible = false;
        }
}

void level1::look_exit_door() {
    if (!open[35]) return;
    descendant("fdoor.fd").goto_and_stop(2);  // runs the level-end sequence
    child("zss6").visible = false;
    child("back_btn").visible = false;
}

void level1::look_solved_pot() {
    rt::Clip& pot = child("flo1");
    for (int n = 1; n <= 9; ++n) pot.child("f" + str(n)).visible = false;
    const int shown[3][3] = {{1, 4, 8}, {3, 5, 9}, {2, 6, 7}};
    for (int p = 0; p < 3; ++p)
        if (open[26 + p])
            for (int n : shown[p]) pot.child("f" + str(n)).visible = true;
    hide_when("flo1.thing23", g[23]);
}

}  // namespace level1
