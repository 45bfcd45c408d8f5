// Examine panels written as rows: the common close steps from flags.
#include "engine/level.h"

namespace engine {

PanelRules Level::panel_rules_of(const PanelRow& row) {
    PanelRules rules;
    rules.panel = row.panel;
    if (row.while_open) rules.opening_extras = [flag = row.while_open] { *flag = true; };
    rules.close_rule = [this, row] {
        if (row.while_open) *row.while_open = false;
        int frame = 0;
        for (const FlagFrame& step : row.picture)
            if (*step.when) frame = step.frame;
        if (frame) item(row.item).child("obj" + std::to_string(row.item)).goto_and_stop(frame);
        return !row.used_up_by || !*row.used_up_by;
    };
    return rules;
}

}  // namespace engine
