// Level 3's items: the seven examine panels with what their close handlers
// restore, and moveinventory, the one table of removal rules through which
// every used-up item leaves the bar.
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
                return engine::PanelRules{.panel = panel, .close_rule = [this, &o] {
                                              show_stage(*this, o);
                                              return true;
                                          }};
        throw std::logic_error("no order item opens panel " + std::to_string(panel));
    };
    panels = {
        order_item_panel(1),
        {.panel = 2, .close_rule = [this] {
             if (a[13]) item(1).goto_and_stop(2);  // the recipe book, opened
             return true;
         }},
        {.panel = 3, .close_rule = [this] {
             rt::Clip& matchbox = item(12);
             if (a[17] && !a[18]) matchbox.goto_and_stop(2);
             if (a[18] && !temp[18]) matchbox.goto_and_stop(5);
             if (temp[18]) moveinventory();
             return true;
         }},
        // the pattern card, read once for good
        {.panel = 4, .opening_extras = [this] { a[31] = true; }, .close_rule = [] { return true; }},
        order_item_panel(5),
        order_item_panel(6),
        order_item_panel(7),
    };

    // moveinventory: the flags, the guard, the items removed (in this order).
    removal_rules = {
        // the mixing bowl offered drum 3: the recipe book
        {.when = {&d, 19}, .guard = {&d, 16}, .removes = {1}},
        // the order items (a3 is never set)
        {.when = {&a, 3}, .guard = {&d, 1}, .removes = {21, 22, 23, 24}},
        // the six seed packets, each in a bottle
        {.when = {&b, 1}, .guard = {&d, 2}, .removes = {3}},
        {.when = {&b, 6}, .guard = {&d, 7}, .removes = {4}},
        {.when = {&b, 5}, .guard = {&d, 4}, .removes = {5}},
        {.when = {&b, 4}, .guard = {&d, 6}, .removes = {6}},
        {.when = {&b, 2}, .guard = {&d, 5}, .removes = {7}},
        {.when = {&b, 3}, .guard = {&d, 3}, .removes = {8}},
        // a drum on every doll
        {.when = {{&b, 8}, {&b, 9}, {&b, 10}}, .guard = {&d, 9}, .removes = {9}},
        // the match taken from the matchbox
        {.when = {&temp, 18}, .guard = {&d, 10}, .removes = {12}},
        // the corn in the bowl
        {.when = {&b, 7}, .guard = {&d, 8}, .removes = {13}},
        // the golden key in the final door
        {.when = {&b, 20}, .guard = {&d, 17}, .removes = {14}},
        // the three feathers on the turkey
        {.when = {&b, 17}, .guard = {&d, 12}, .removes = {15}},
        {.when = {&b, 18}, .guard = {&d, 13}, .removes = {16}},
        {.when = {&b, 19}, .guard = {&d, 14}, .removes = {17}},
        // the sixth candle lit
        {.when = {&a, 19}, .guard = {&d, 11}, .removes = {18}},
        // the grid lock solved
        {.when = {&a, 27}, .guard = {&d, 15}, .removes = {19}},
        // the brass key in the key door
        {.when = {&b, 21}, .guard = {&d, 18}, .removes = {20}},
    };
}

}  // namespace level3
