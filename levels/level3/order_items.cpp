// The stage clips of the four order items' panels: every press on the
// hotspot moves the clip one frame on; frames 2 to 6 set the item's stage
// flags, and the first arrival at frame 4 takes the next order number.
#include <string>
#include <vector>

#include "levels/level3/clips.h"
#include "levels/level3/order_items.h"
#include "levels/level3/scripted_clip.h"

namespace level3 {

namespace {

engine::LevelFlag<level3> c_flag(int n) { return {&level3::c, n}; }

std::vector<ScriptedRow> stage_rows() {
    std::vector<ScriptedRow> rows;
    for (const OrderItem& o : order_items()) {
        const int f = o.first_stage_flag;
        auto first_arrival = [&o](rt::Clip&, level3& l) {
            if (l.c[o.guard]) return;
            l.c[o.guard] = true;
            ++l.countb;
            l.*o.number = l.countb;
            l.array1.push_back(o.mark);
        };
        rows.push_back({o.stage_class,
                        {{1, {stop_here(), hotspot(o.hotspot, std::string(o.hotspot) + "fn", next_frame())}},
                         {2, {sets(c_flag(f))}},
                         {3, {sets(c_flag(f + 1))}},
                         {4, {sets(c_flag(f + 2)), custom(first_arrival)}},
                         {5, {sets(c_flag(f + 3))}},
                         {6, {sets(c_flag(f + 4))}}}});
    }
    return rows;
}

}  // namespace

void register_stage_clips(rt::ClassRegistry& classes) {
    static const std::vector<ScriptedRow> rows = stage_rows();
    register_rows(classes, rows);
}

}  // namespace level3
