// Inventory paging: the page moves and the two rule sets that decide when
// the next arrow is on.
#include "engine/paging.h"

#include "engine/level.h"

namespace engine {

namespace {

constexpr double parking_x = 0.45;
constexpr double parking_y = -428.6;

using A = Arrow;
using S = ArrowStep;

S act(Arrow a) { return {S::act, a, 0, A::next_off_05, false}; }
// The next arrow goes on when the numbered variable is true, else `otherwise` applies: next_by(3,
// A::next_off_058) reads inVar3 and dims the arrow to 0.58 when it is false.
S next_by(int var, Arrow otherwise) { return {S::by_in_var, A::next_on, var, otherwise, false}; }
S h1_to(bool v) { return {S::set_h1, A::next_on, 0, A::next_off_05, v}; }
S if_slot6_empty(Arrow a) { return {S::if_slot6_empty, a, 0, A::next_off_05, false}; }

PagingRules make_page_watch() {
    PagingRules r;
    //          slot taken  page          var  var is        to     action
    r.checkout = {
        {6, false, std::nullopt, 1, false, false, A::next_off_05},
        {5, true, std::nullopt, 1, std::nullopt, true, A::next_on},
        {11, true, std::nullopt, 2, std::nullopt, true, A::next_on},
        {16, true, std::nullopt, 3, std::nullopt, true, A::next_on},
        {6, false, std::nullopt, 1, true, false, A::next_off_05},
        {11, false, std::nullopt, 2, true, false, A::next_off_05},
        {16, false, std::nullopt, 3, true, false, A::next_off_05},
    };
    // Rows with a page act only while that page is shown, unlike those of checkout. On page 1 with
    // slot 11 empty and inVar2 true, the sixth row clears inVar2 and dims the arrow, while the
    // rows for slots 5 and 16 are skipped.
    r.compaction_before = {
        {6, true, std::nullopt, 1, false, false, A::next_off_05},
        {5, true, 0, 1, false, true, A::next_on},
        {11, true, 1, 2, false, true, A::next_on},
        {16, true, 2, 3, false, true, A::next_on},
        {6, false, 0, 1, true, false, A::next_off_05},
        {11, false, 1, 2, true, false, A::next_off_05},
        {16, false, 2, 3, true, false, A::next_off_05},
    };
    // Each by_in_var step reads the variable for the page after the one reached: page 1 looks at
    // inVar2, page 2 at inVar3. Page 3 has no such variable and turns next off outright. Page 0
    // has no steps, so the arrows stay as they are.
    r.arrival = {
        {0, {}},
        {1, {act(A::prev_on), next_by(2, A::next_off_05)}},
        {2, {act(A::prev_on), next_by(3, A::next_off_058)}},
        {3, {act(A::prev_on), act(A::next_off_058)}},
    };
    r.ret = {
        {0, {act(A::prev_off_05), next_by(1, A::next_off_05)}},
        {1, {act(A::prev_on), next_by(2, A::next_off_05)}},
        {2, {act(A::prev_on), next_by(3, A::next_off_05)}},
    };
    return r;
}

PagingRules make_sixth_slot() {
    PagingRules r;
    r.sixth_slot = true;
    r.arrival = {
        {1, {act(A::prev_on), act(A::next_off_058), h1_to(true)}},
        {2, {act(A::prev_on), act(A::next_off_058)}},
    };
    // The order of the steps matters on page 0: next is first turned on, then dimmed to 0.58 if
    // slot 6 is empty. Swapped, the arrow would end up on even with nothing on the next page.
    r.ret = {
        {0, {act(A::prev_off_058), act(A::next_on), h1_to(false), if_slot6_empty(A::next_off_058)}},
        {1, {act(A::prev_on), act(A::next_on)}},
    };
    return r;
}

bool& in_var(Level& level, int n) { return n == 1 ? level.inVar1 : n == 2 ? level.inVar2 : level.inVar3; }

const PagingRules& rules_of(const Level& level) {
    return level.settings().paging == Paging::page_watch ? page_watch_rules() : sixth_slot_rules();
}

}  // namespace

const PagingRules& page_watch_rules() {
    static const PagingRules r = make_page_watch();
    return r;
}

const PagingRules& sixth_slot_rules() {
    static const PagingRules r = make_sixth_slot();
    return r;
}

void apply_arrow(Level& level, Arrow action) {
    const Naming& n = level.names();
    switch (action) {
        case A::next_on: level.child("next_inv").alpha = 1; level.child(n.next_blocker).visible = false; break;
        case A::next_off_05: level.child("next_inv").alpha = 0.5; level.child(n.next_blocker).visible = true; break;
        case A::next_off_058: level.child("next_inv").alpha = 0.58; level.child(n.next_blocker).visible = true; break;
        case A::prev_on: level.child("prev_inv").alpha = 1; level.child(n.prev_blocker).visible = false; break;
        case A::prev_off_05: level.child("prev_inv").alpha = 0.5; level.child(n.prev_blocker).visible = true; break;
        case A::prev_off_058: level.child("prev_inv").alpha = 0.58; level.child(n.prev_blocker).visible = true; break;
    }
}

void apply_watch_rules(Level& level, const std::vector<WatchRule>& rules) {
    // The rows run in order and a later one sees the variables an earlier one changed. In checkout
    // with slot 5 taken and slot 6 empty, the second row sets inVar1 and turns next on, then the
    // fifth finds inVar1 true, clears it and turns next off. With slot 6 taken as well, the fifth
    // row is skipped and next stays on.
    for (const WatchRule& r : rules) {
        // In a slot, free is 1 when the slot is taken and 0 when it is empty.
        if ((level.slots[r.slot].free == 1) != r.taken) continue;
        if (r.page && level.scount1 != *r.page) continue;
        bool& v = in_var(level, r.in_var);
        if (r.in_var_is && v != *r.in_var_is) continue;
        v = r.in_var_to;
        apply_arrow(level, r.action);
    }
}

void apply_page_rule(Level& level, const std::vector<PageRule>& table, int page) {
    for (const PageRule& rule : table) {
        if (rule.page != page) continue;
        for (const ArrowStep& step : rule.steps) {
            switch (step.kind) {
                case S::act: apply_arrow(level, step.action); break;
                case S::by_in_var: apply_arrow(level, in_var(level, step.in_var) ? step.action : step.otherwise); break;
                case S::set_h1: level.h1 = step.value; break;
                case S::if_slot6_empty:
                    if (level.slots[6].free == 0) apply_arrow(level, step.action);
                    break;
            }
        }
        // The first row for the page ends the search; a page without a row leaves the arrows and
        // h1 unchanged.
        return;
    }
}

// Reads the page-watch table whatever settings_.paging says, so the choice of when to call it lies
// with the callers.
void Level::checkout() { apply_watch_rules(*this, page_watch_rules().checkout); }

void Level::movenext_inv(rt::Event&) {
    const PagingRules& rules = rules_of(*this);
    if (settings_.forward_checkout == ForwardCheckout::before) checkout();
    if (scount1 < settings_.last_page) {
        ++scount1;
        // This checkout runs only if the page really changed, and before the arrival rule, whose
        // by_in_var steps read the variables it updates. On the last page the arrival rule is
        // still applied again.
        if (settings_.forward_checkout == ForwardCheckout::after_move) checkout();
    }
    apply_page_rule(*this, rules.arrival, scount1);
    // Slots of the earlier pages are parked and the rest shift down by five places per page. On
    // page 2 the offset is 10: slots 1 to 10 are parked and slot 11 takes the first saved place.
    const int offset = 5 * scount1;
    scount2 = offset;
    for (int i = 1; i <= settings_.slots; ++i) {
        if (i <= offset) move_marker(i, parking_x, parking_y);
        else move_marker(i, xpos[i - offset], ypos[i - offset]);
    }
}

void Level::moveprev_inv(rt::Event&) {
    const PagingRules& rules = rules_of(*this);
    const int p = scount1;
    if (settings_.paging == Paging::page_watch) checkout();
    // The previous arrow is off on page 0; should a press get through, there
    // is no page to go back to (and no saved place for the slots to take).
    if (p == 0) return;
    apply_page_rule(*this, rules.ret, p - 1);
    // First is the lowest slot of the page returned to. From page 2, first is 6 and offset is 5,
    // so slot 6 takes saved place 1 and slot 7 place 2. Slots 1 to 5 are not touched and stay
    // where the forward move parked them.
    const int first = 5 * p - 4;
    const int offset = 5 * (p - 1);
    scount2 = first;
    scount3 = offset;
    for (int i = settings_.slots; i >= first; --i) move_marker(i, xpos[i - offset], ypos[i - offset]);
    // The page number changes last; the rule and the offsets above were worked out from the old
    // page p.
    scount1 = p - 1;
}

}  // namespace engine
