// The flower-bottle puzzle. A filled bottle in "z15" shows the flower of its
// seed's order; once the six pegs of the class door stand set, every tap
// opens a flower one stage, and the six must come into bloom in seed order:
// a tap closes every flower of a later order, and a flower stays in bloom
// only while its own flag and all earlier ones are set. A bloom sets its
// flag 100 ms later; the sixth bloom runs the completion check 200 ms later.
#include <memory>
#include <string>
#include <vector>

#include "levels/level3/clips.h"
#include "levels/level3/level3.h"
#include "runtime/runtime.h"

namespace level3 {

namespace {

struct FlowerRow {
    int order;               // j: the seed order, shown on bottle frame j + 1
    const char* class_name;
    const char* hotspot;     // over the flower on its frames 1 and 2
    const char* handler;     // tap handler
};

const std::vector<FlowerRow> flowers = {
    {1, "vbxxzv_1016", "flo_hit1", "flo_hit1fn"},      {2, "bhvjnvgcopy2_1018", "flo_hit2", "flo_hit2fn"},
    {3, "cvzfs_1020", "flo_hit3", "flo_hit3fn"},       {4, "nmvghn_1021", "flo_hit4", "flo_hit4fn"},
    {5, "nvcxnbxcfb_1022", "flo_hit5", "flo_hit5fn"},  {6, "nbncxfgb_1023", "flo_hit6", "flo_hit6fn"},
};

constexpr int closed = 1;
constexpr int in_bloom = 3;

// The flower of the bottle, when the bottle shows one.
rt::Clip* flower_of(level3& l, int bottle) {
    rt::Clip* b = l.find_child(bottle_name(bottle));
    return b ? b->find_child("flo_bot") : nullptr;
}

// After a tap on flower j: every other flower of order 2 and up, in rising
// order, blooms when its own and all earlier flags are set and closes
// otherwise.
void retest(level3& l, int tapped) {
    for (int frame = 3; frame <= 7; ++frame) {
        if (frame == tapped + 1) continue;
        const int order = frame - 1;
        for (int k = 1; k <= 6; ++k) {
            rt::Clip* b = l.find_child(bottle_name(k));
            if (!b || b->current_frame() != frame) continue;
            if (rt::Clip* f = b->find_child("flo_bot")) f->goto_and_stop(l.hj.all(1, order) ? in_bloom : closed);
        }
    }
}

class Flower : public rt::Clip {
public:
    explicit Flower(const FlowerRow& row) : row_(row) {}

    void constructed() override {
        add_frame_script(closed, [this] { registration(); });
        add_frame_script(in_bloom, [this] { bloom(); });
    }

private:
    // The flowers answer only once all six pegs are set.
    void registration() {
        stop();
        level3* l = engine::find_level_of<level3>(*this);
        if (!l || !l->a.all(5, 10)) return;
        rt::Clip& spot = child(row_.hotspot);
        spot.button_mode = true;
        spot.add_listener(rt::events::mouse_down, this, row_.handler, [this](rt::Event&) { tap(); });
    }

    void tap() {
        level3& l = engine::level_of<level3>(*this);
        const int j = row_.order;
        for (int n = j; n <= 6; ++n) l.hj[n] = false;
        goto_and_stop(current_frame() + 1);
        retest(l, j);
    }

    // The flag follows the bloom by 100 ms and the check by 200 ms, whatever
    // the level shows by then.
    void bloom() {
        level3* l = engine::find_level_of<level3>(*this);
        if (!l) return;
        const int j = row_.order;
        std::weak_ptr<rt::Clip> weak_level = l->weak_from_this();
        auto on_level = [weak_level](std::function<void(level3&)> fn) {
            return [weak_level, fn] {
                if (auto lv = weak_level.lock()) fn(static_cast<level3&>(*lv));
            };
        };
        auto& scheduler = rt::current().scheduler();
        scheduler.set_timeout(100, on_level([j](level3& lv) { lv.hj[j] = true; }));
        for (int n = j + 1; n <= 6; ++n) l->hj[n] = false;
        if (j == 6) scheduler.set_timeout(200, on_level([](level3& lv) { lv.botffn(); }));
    }

    const FlowerRow& row_;
};

}  // namespace

void level3::botffn() {
    for (int k = 1; k <= 6; ++k) {
        rt::Clip* f = flower_of(*this, k);
        if (!f || f->current_frame() != in_bloom) return;
    }
    a[2] = true;
    goto_scene("z5");
}

void register_flowers(rt::ClassRegistry& classes) {
    for (const FlowerRow& r : flowers) classes.add(r.class_name, [&r] { return std::make_shared<Flower>(r); });
}

}  // namespace level3
