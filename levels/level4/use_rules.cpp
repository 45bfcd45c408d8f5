// Level 4's use rules (hitobject's table) and the two completion rules that
// remove items 21 and 18 once all five glasses and stands have had them.
#include <string>

#include "levels/level4/level4.h"

namespace level4 {

namespace {
constexpr int glass_uses[] = {6, 9, 12, 15, 18};         // item 21 on glass 1-5
constexpr int stand_first_uses[] = {7, 10, 13, 16, 19};  // item 20 on stand 1-5
constexpr int stand_second_uses[] = {8, 11, 14, 17, 20}; // item 18 on stand 1-5

template <std::size_t N>
bool all_set(const engine::Flags& f, const int (&numbers)[N]) {
    for (int n : numbers)
        if (!f[n]) return false;
    return true;
}
}  // namespace

void level4::fill_use_rules() {
    use_rules = {
        {.items = {19}, .target = 1, .removes = {19}, .sets = {&use, 1}, .shows = {"can", 2}, .checkpoint = true},
        {.items = {13}, .target = 2, .removes = {13}, .sets = {&use, 2}, .shows = {"bag", 2}},
        {.items = {15}, .target = 3, .removes = {15}, .sets = {&use, 3}, .shows = {"cu1", 2}, .checkpoint = true},
        {.items = {14}, .target = 4, .removes = {14}, .sets = {&use, 4}, .shows = {"bag2", 2}},
        {.items = {16}, .target = 5, .removes = {16}, .shows = {"fdoor", 2}, .effects = [this] {
             child("back_btn").visible = false;  // the handle is the only way on
         }},
    };
    for (int pair = 1; pair <= 5; ++pair) {
        const int target = glass_uses[pair - 1];
        // item 21 keeps its slot; the glass shows it again
        use_rules.push_back({.items = {21}, .target = target, .sets = {&use, target},
                             .shows = {"glass" + std::to_string(pair), 2},
                             .effects = [this] { completion_rules(); }, .hides = 21});
    }
    for (int pair = 1; pair <= 5; ++pair) {
        const int target = stand_first_uses[pair - 1];
        use_rules.push_back({.items = {20}, .target = target, .condition = [this] { return gvarr; },
                             .sets = {&use, target}, .shows = {"stand" + std::to_string(pair), 2}, .effects = [this] {
                                 --gcout;
                                 item(20).child("txt1").set_text(std::to_string(gcout));
                                 if (gcout == 0) remove_item(20);
                             }});
    }
    for (int pair = 1; pair <= 5; ++pair) {
        const int target = stand_second_uses[pair - 1];
        // item 18 keeps its slot; the stand shows it again
        use_rules.push_back({.items = {18}, .target = target, .sets = {&use, target},
                             .shows = {"stand" + std::to_string(pair), 3},
                             .effects = [this] { completion_rules(); }, .hides = 18});
    }
}

// The completion rules follow hitobject's table on every use. Their flags
// change only through the glass and stand rules, so they can first hold
// right after one of those; running them there is the same as after every use.
void level4::completion_rules() {
    if (all_set(use, glass_uses) && !l[1]) {
        l[1] = true;
        remove_item(21);
    }
    if (all_set(use, stand_second_uses) && !l[2]) {
        l[2] = true;
        remove_item(18);
        interstitial();
    }
}

}  // namespace level4
