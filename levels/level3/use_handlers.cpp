// Level 3's five item-use handlers. Each serves one group of named targets
// and picks its rule by the selected item, the scene shown and the rule's
// own use flag; the engine runs the first rule that matches. Uses on the
// doors, the turkey and the bottles leave the item selected; a drum on a
// doll and the match on a candle end the selection.
#include <string>

#include "levels/level3/level3.h"

namespace level3 {

namespace {

// The seed packet of each order (1 to 6): the flower it grows blooms in that
// order, and its use flag is b and the order.
constexpr int seed_of_order[7] = {0, 3, 7, 8, 6, 5, 4};

}  // namespace

void level3::fill_use_handlers() {
    using Rule = engine::KeyedUseRule;

    std::vector<Rule> feathers;
    for (int i = 1; i <= 3; ++i)
        feathers.push_back({.item = 14 + i, .scene = "z25", .done = {&b, 16 + i},
                            .effects = [this, i](int, rt::Clip&) {
                                child("h" + std::to_string(i)).alpha = 1;  // the hotspot pressed does not matter
                                funn();
                                moveinventory();
                            }});

    std::vector<Rule> bottles;
    for (int j = 1; j <= 6; ++j)
        bottles.push_back({.item = seed_of_order[j], .scene = "z15", .done = {&b, j},
                           .effects = [this, j](int k, rt::Clip& hotspot) {
                               v[(k - 1) * 6 + j] = true;
                               child(bottle_name(k)).goto_and_stop(j + 1);
                               hotspot.visible = false;
                               botfun();
                               moveinventory();
                           }});

    auto valid = [](int first, int last) { return [first, last](int k) { return k >= first && k <= last; }; };

    use_handlers = {
        {.name = "hitobject", .rules = {
             // the corn in the bowl
             {.item = 13, .scene = "z2", .done = {&b, 7}, .shows = {"bow_mc", 2}, .hides = "bowl_hit",
              .runs_removal_rules = true, .checkpoint = true},
             // the golden key
             {.item = 14, .scene = "z31", .done = {&b, 20}, .shows = {"finaldoor", 2}, .hides = "final_key",
              .runs_removal_rules = true},
             // the brass key
             {.item = 20, .scene = "z28", .done = {&b, 21}, .shows = {"keydoor", 2}, .hides = "key_hit",
              .runs_removal_rules = true, .checkpoint = true},
         }},
        {.name = "hitobject1", .rules = feathers},
        {.name = "bothitobject", .name_cut = 6, .rules = bottles},
        {.name = "dollfn", .name_cut = 4, .rules = {
             {.item = 9, .scene = "z16", .done = {&b, 7}, .done_per_k = true,
              .condition = [this, in_range = valid(1, 3)](int k) { return in_range(k) && drcout1 == 3; },
              .effects = [this](int k, rt::Clip& hotspot) {
                  deselect();
                  child("doll" + std::to_string(k) + "_mc").goto_and_stop(2);
                  hotspot.visible = false;
                  --drcout;
                  item(9).child("txt1").set_text(std::to_string(drcout));
                  dollfun();
              }},
         }},
        {.name = "candlefun", .name_cut = 4, .rules = {
             {.item = 18, .scene = "z20", .done = {&b, 10}, .done_per_k = true, .condition = valid(1, 6),
              .effects = [this](int k, rt::Clip& hotspot) {
                  deselect();
                  child("candle" + std::to_string(k)).goto_and_stop(2);  // starts its lighting
                  hotspot.visible = false;
                  cfun();
              }},
         }},
    };
}

void level3::funn() {
    if (!b.all(17, 19)) return;
    for (int i = 1; i <= 3; ++i) child("h" + std::to_string(i)).visible = false;
    child("obj_MC").goto_and_stop(2);
    interstitial();
}

void level3::botfun() {
    if (b.all(1, 6)) interstitial();
}

void level3::dollfun() {
    if (!b.all(8, 10)) return;
    moveinventory();
    goto_scene("z14");
    interstitial();
}

void level3::cfun() {
    if (!b.all(11, 16)) return;
    a[19] = true;
    moveinventory();
    interstitial();
}

}  // namespace level3
