#pragma once

#include <vector>

#include "levels/level3/level3.h"

namespace level3 {

// The four order items: each opens a panel holding a six-frame stage clip
// whose frames 2 to 6 set five stage flags; the clip that first reaches its
// frame 4 gets order number 1, the next 2, and so on. The panel's close
// handler shows the item at the stage reached.
struct OrderItem {
    int item;
    int panel;
    const char* stage_class;  // the stage clip inside the panel
    const char* hotspot;      // the stage clip's hotspot child
    int first_stage_flag;     // c flag of frame 2; frames 3 to 6 set the next four
    int guard;                // c flag: first arrival at frame 4 counted
    int level3::*number;      // order number field
    const char* text_field;   // child of the item clip that shows the order number
    const char* mark;         // appended to array1 at the first arrival
};

inline const std::vector<OrderItem>& order_items() {
    static const std::vector<OrderItem> table = {
        {21, 1, "bgvfcopy4_948", "shit1", 5, 1, &level3::countb1, "atxt1", "4"},
        {22, 6, "bgvfcopy_961", "shit3", 10, 2, &level3::countb2, "atxt3", "3"},
        {23, 5, "mvjghfhn_959", "shit2", 15, 3, &level3::countb3, "atxt2", "2"},
        {24, 7, "bgvfcopy_963", "shit4", 20, 4, &level3::countb4, "atxt4", "1"},
    };
    return table;
}

}  // namespace level3
