// Level 3's items: the seven examine panels with what their close handlers
// restore, and moveinventory, the one table of removal rules through which
// every used-up item leaves the bar.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/level3/level3.h"
#include "levels/level3/order_items.h"

namespace level3 {

namespace {

// The item clip shows the stage its order item reached; at the fourth stage
// it also shows its order number.
void show_stage(level3& l, const OrderItem& o) {
    rt::Clip& item = l.item(o.item);
    const int f = o.first_stage_flag;
    if (l.c[f + 4]) item.goto_and_stop(6);
    else if (l.c[f + 3]) item.goto_and_stop(5);
    else if (l.c[f + 2]) {
        item.child(o.text_field).set_text(std::to_string(l.*o.number));
        item.goto_and_stop(4);
    } else if (l.c[f + 1]) item.goto_and_stop(3);
    else if (l.c[f]) item.goto_and_stop(2);
    item.visible = true;
}

}  // namespace

void level3::fill_items() {
    // close1func .. close7func: what each close restores after the common steps.
    auto order_item_panel = [this](int panel) {
        for (const OrderItem& o : order_items())
            if (o.panel == panel)
                return engine::PanelRules{panel, {}, [this, &o] {
                                              show_stage(*this, o);
                                              return true;
                                          }};
        throw std::logic_error("no order item opens panel " + std::to_string(panel));
    };
    panels = {
        order_item_panel(1),
        {2, {}, [this] {
             if (a[13]) item(1).goto_and_stop(2);  // the recipe book, opened
             return true;
         }},
        {3, {}, [this] {
             rt::Clip& matchbox = item(12);
             if (a[17] && !a[18]) matchbox.goto_and_stop(2);
             if (a[18] && !temp[18]) matchbox.goto_and_stop(5);
             if (temp[18]) moveinventory();
             return true;
         }},
        {4, [this] { a[31] = true; }, [] { return true; }},  // the pattern card, read once for good
        order_item_panel(5),
        order_item_panel(6),
        order_item_panel(7),
    };

    // moveinventory: condition, guard, items removed (in this order).
    auto rule = [this](std::function<bool()> condition, int guard, std::vector<int> items) {
        return engine::GuardedRule{std::move(condition), {&d, guard}, std::move(items)};
    };
    removal_rules = {
        rule([this] { return d[19]; }, 16, {1}),               // the mixing bowl offered drum 3: the recipe book
        rule([this] { return a[3]; }, 1, {21, 22, 23, 24}),    // the order items (a3 is never set)
        rule([this] { return b[1]; }, 2, {3}),                 // the six seed packets, each in a bottle
        rule([this] { return b[6]; }, 7, {4}),
        rule([this] { return b[5]; }, 4, {5}),
        rule([this] { return b[4]; }, 6, {6}),
        rule([this] { return b[2]; }, 5, {7}),
        rule([this] { return b[3]; }, 3, {8}),
        rule([this] { return b[8] && b[9] && b[10]; }, 9, {9}),  // a drum on every doll
        rule([this] { return temp[18]; }, 10, {12}),           // the match taken from the matchbox
        rule([this] { return b[7]; }, 8, {13}),                // the corn in the bowl
        rule([this] { return b[20]; }, 17, {14}),              // the golden key in the final door
        rule([this] { return b[17]; }, 12, {15}),              // the three feathers on the turkey
        rule([this] { return b[18]; }, 13, {16}),
        rule([this] { return b[19]; }, 14, {17}),
        rule([this] { return a[19]; }, 11, {18}),              // the sixth candle lit
        rule([this] { return a[27]; }, 15, {19}),              // the grid lock solved
        rule([this] { return b[21]; }, 18, {20}),              // the brass key in the key door
    };
}

}  // namespace level3
