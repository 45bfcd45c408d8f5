// The five glasses and their five stands in "zoom25". A glass is filled with
// item 21, its stand takes item 20 and then item 18; the glass is finished
// (frame 8) by whichever of its own use and its stand's second use comes last.
// Each animation shows the used item in the bar again at its end while other
// glasses (stands) still wait for it.
#include "levels/level4/glasses.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/timed.h"
#include "levels/level4/clips.h"
#include "levels/level4/level4.h"

namespace level4 {

namespace {

constexpr double step_ms = 200;
constexpr int glass_flags[] = {6, 9, 12, 15, 18};
constexpr int stand_second_flags[] = {8, 11, 14, 17, 20};

bool any_unset(const engine::Flags& f, const int (&numbers)[5]) {
    for (int n : numbers)
        if (!f[n]) return true;
    return false;
}

struct GlassRow {
    const char* class_name;
    int number;           // glassN
    const char* target;   // item 21's target
    int own_flag;         // use flag of the glass
    int stand_flag;       // its stand's second-use flag
};

const std::vector<GlassRow> glasses = {
    {"kjl_669", 1, "hitstobj6", 6, 8},
    {"nmh_668", 2, "hitstobj9", 9, 11},
    {"ghjcopy_667", 3, "hitstobj12", 12, 14},
    {"qwd_663", 4, "hitstobj15", 15, 17},
    {"Symbol89_666", 5, "hitstobj18", 18, 20},
};

struct StandRow {
    const char* class_name;
    int number;            // standN, standing under glassN
    const char* first;     // item 20's target
    const char* second;    // item 18's target
    int glass_flag;        // use flag of its glass
    int own_flag;          // its own second-use flag
};

const std::vector<StandRow> stands = {
    {"Symbol12copy2_655", 1, "hitstobj7", "hitstobj8", 6, 8},
    {"_5ewted_779", 2, "hitstobj10", "hitstobj11", 9, 11},
    {"d6ryrvtu_780", 3, "hitstobj13", "hitstobj14", 12, 14},
    {"e6yrci_781", 4, "hitstobj16", "hitstobj17", 15, 17},
    {"ytrtvik_782", 5, "hitstobj19", "hitstobj20", 18, 20},
};

// Frames from..to-1 each move on to the next after 200 ms.
void timed_run(rt::Clip& clip, int from, int to) {
    for (int f = from; f < to; ++f)
        clip.add_frame_script(f, [&clip, f] { engine::after(clip, step_ms, [&clip, f] { clip.goto_and_stop(f + 1); }); });
}

class Glass : public rt::Clip {
public:
    explicit Glass(const GlassRow& row) : row_(row) {}

    void constructed() override {
        add_frame_script(1, [this] {
            stop();
            engine::level_of(*this).arm_target(child(row_.target));
        });
        add_frame_script(2, [this] {
            engine::level_of(*this).show_blocker(true);
            engine::after(*this, step_ms, [this] { goto_and_stop(3); });
        });
        timed_run(*this, 3, 7);  // frame 7 comes 1 s after frame 2
        add_frame_script(7, [this] {
            level4& lv = engine::level_of<level4>(*this);
            lv.show_blocker(false);
            if (lv.use[row_.own_flag] && lv.use[row_.stand_flag]) goto_and_stop(8);
            if (any_unset(lv.use, glass_flags)) lv.item(21).visible = true;
        });
    }

private:
    const GlassRow& row_;
};

class Stand : public rt::Clip {
public:
    explicit Stand(const StandRow& row) : row_(row) {}

    void constructed() override {
        add_frame_script(1, [this] {
            stop();
            engine::level_of(*this).arm_target(child(row_.first));
        });
        add_frame_script(2, [this] { engine::level_of(*this).arm_target(child(row_.second)); });
        add_frame_script(3, [this] {
            engine::level_of(*this).show_blocker(true);
            engine::after(*this, step_ms, [this] { goto_and_stop(4); });
        });
        timed_run(*this, 4, 6);  // frame 6 comes 600 ms after frame 3
        add_frame_script(6, [this] {
            level4& lv = engine::level_of<level4>(*this);
            lv.show_blocker(false);
            if (lv.use[row_.glass_flag] && lv.use[row_.own_flag])
                lv.child("glass" + std::to_string(row_.number)).goto_and_stop(8);
            if (any_unset(lv.use, stand_second_flags)) lv.item(18).visible = true;
        });
    }

private:
    const StandRow& row_;
};

}  // namespace

void register_glasses_and_stands(rt::ClassRegistry& classes) {
    for (const GlassRow& r : glasses) classes.add(r.class_name, [&r] { return std::make_shared<Glass>(r); });
    for (const StandRow& r : stands) classes.add(r.class_name, [&r] { return std::make_shared<Stand>(r); });
}

}  // namespace level4
