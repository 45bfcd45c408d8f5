#pragma once

#include <optional>
#include <vector>

namespace engine {

class Level;

// Arrow actions: alpha of the arrow and its blocker.
enum class Arrow {
    next_on,       // next_inv 1, next blocker hidden
    next_off_05,   // next_inv 0.5, blocker shown
    next_off_058,  // next_inv 0.58, blocker shown
    prev_on,
    prev_off_05,
    prev_off_058,
};

void apply_arrow(Level& level, Arrow action);

// One step of an arrival or return rule.
struct ArrowStep {
    enum Kind {
        act,               // apply `action`
        by_in_var,         // in_var true: `action`, else `otherwise`
        set_h1,            // h1 = value
        if_slot6_empty,    // slot 6 empty: `action`
    };
    Kind kind = act;
    Arrow action = Arrow::next_on;
    int in_var = 0;        // 1..3 for by_in_var
    Arrow otherwise = Arrow::next_off_05;
    bool value = false;    // set_h1
};

// Rule for the page shown after a move.
struct PageRule {
    int page;
    std::vector<ArrowStep> steps;
};

// A page-watch test of one slot: checkout's steps and compaction's rules.
struct WatchRule {
    int slot;
    bool taken;                     // the slot is taken (true) or empty
    std::optional<int> page;        // compaction rules: only on that page
    int in_var;                     // 1..3
    std::optional<bool> in_var_is;  // condition on the variable, if any
    bool in_var_to;
    Arrow action;
};

struct PagingRules {
    std::vector<WatchRule> checkout;           // page-watch only
    std::vector<WatchRule> compaction_before;  // page-watch rules 1-7
    std::vector<PageRule> arrival;
    std::vector<PageRule> ret;
    // sixth-slot: rule 1 before the move (slot 6 empty: next off 0.58),
    // rule 2 after a move step (slot 6 taken: next on), addition rule in getfreespace.
    bool sixth_slot = false;
};

const PagingRules& page_watch_rules();
const PagingRules& sixth_slot_rules();

// Applies the rules of the page-watch table (checkout or compaction) to the level.
void apply_watch_rules(Level& level, const std::vector<WatchRule>& rules);
// Applies the rule of `page` from the table, if it has one.
void apply_page_rule(Level& level, const std::vector<PageRule>& table, int page);

}  // namespace engine
