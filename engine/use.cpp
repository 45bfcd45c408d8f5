// Pick-ups, pieces of the counted item, item use and the puzzle hooks.
#include <algorithm>

#include "engine/level.h"

namespace engine {

void Level::arm_pickup(rt::Clip& pickup) {
    on_press(pickup, names().pickup_handler, [this](rt::Event& e) { addstoragefunction(e); });
}

void Level::arm_piece(rt::Clip& piece) {
    on_press(piece, names().piece_handler, [this](rt::Event& e) { addfun1(e); });
}

// Reads the flag that addstoragefunction sets, using the same name cut, so both agree on which
// number a clip name stands for.
bool Level::pickup_taken(const std::string& name) const {
    return th[number_after(name, static_cast<std::size_t>(settings_.pickup_name_cut))];
}

// Pieces record their taking in g rather than th, shifted by piece_flag_offset exactly as addfun1
// writes it; the two sums must stay alike.
bool Level::piece_taken(const std::string& name) const {
    return g[number_after(name, static_cast<std::size_t>(settings_.piece_name_cut)) + names().piece_flag_offset];
}

// The clip is armed even when already taken; hiding it is what keeps a taken pick-up from showing
// again when its scene is rebuilt.
void Level::arm_pickup_in(rt::Clip& owner, const std::string& name) {
    rt::Clip& c = owner.child(name);
    arm_pickup(c);
    if (pickup_taken(name)) c.visible = false;
}

void Level::arm_piece_in(rt::Clip& owner, const std::string& name) {
    rt::Clip& c = owner.child(name);
    arm_piece(c);
    if (piece_taken(name)) c.visible = false;
}

void Level::arm_target(rt::Clip& target) {
    on_press(target, "hitobject", [this](rt::Event& e) { hitobject(e); });
}

void Level::arm_use_handler(rt::Clip& target, const std::string& handler) {
    for (const auto& h : use_handlers) {
        if (h.name != handler) continue;
        // The press closure keeps this pointer into use_handlers, so the table must be filled
        // before arming and not grow or be replaced afterwards.
        const UseHandler* found = &h;
        on_press(target, handler, [this, found](rt::Event& e) { run_use_handler(*found, e); });
        return;
    }
    throw std::logic_error("no use handler '" + handler + "' in " + class_name());
}

// Runs a rule at most once: the guard is set before the removals and effect, so a nested call
// finds it already spent. A rule whose conditions fail leaves its guard untouched and can be tried
// again later.
bool Level::run_rule(GuardedRule& rule) {
    if (!rule.when.all_set() || (rule.condition && !rule.condition()) || *rule.guard) return false;
    *rule.guard = true;
    for (int n : rule.removes) remove_item(n);
    show(rule.shows);
    if (rule.effect) rule.effect();
    return true;
}

void Level::show(const ClipFrame& shows) {
    if (shows.path.empty()) return;
    // A path that finds no clip is skipped silently, so a rule still counts as run when its scene
    // object is absent.
    if (rt::Clip* clip = find_descendant(shows.path)) clip->goto_and_stop(shows.frame);
}

void Level::addstoragefunction(rt::Event& e) {
    rt::Clip& pressed = *e.current_target;
    int n = number_after(pressed.name(), static_cast<std::size_t>(settings_.pickup_name_cut));
    pressed.visible = false;
    // The flag must be set before the rules run, since they test it. In level 1, taking number 14
    // sets th[14], which lets the rule guarded by fr[1] remove item 2 before item 14 is added. A
    // number outside the range sets no flag but is still passed to add_item.
    if (n >= 1 && n <= settings_.pickup_flag_max) th[n] = true;
    for (auto& rule : pickup_rules) run_rule(rule);
    add_item(n);
    // Page-watch levels compact after a pick-up, which refreshes the arrows.
    if (settings_.paging == Paging::page_watch) move_inv();
}

void Level::addfun1(rt::Event& e) {
    rt::Clip& pressed = *e.current_target;
    pressed.visible = false;
    int n = number_after(pressed.name(), static_cast<std::size_t>(settings_.piece_name_cut));
    g[n + names().piece_flag_offset] = true;
    ++gcout;
    ++drcout1;
    item(settings_.counted_item).child("txt1").set_text(std::to_string(gcout));
    // Nothing here clears gvarr again, so level 1's cans still accept item 18 while countdown
    // lowers gcout.
    if (gcout == settings_.full_count) gvarr = true;
    for (auto& rule : piece_rules) run_rule(rule);
    add_item(settings_.counted_item);  // skipped by addstorage after the first piece
    if (settings_.piece_compacts) move_inv();
    else refresh_page_watch_arrows();
}

// Every matching rule runs, not just the first, in table order; flags set by one rule are visible
// to the conditions of the next.
void Level::hitobject(rt::Event& e) {
    if (!dummy) return;
    fix = false;
    const int target = number_after(e.current_target->name(), static_cast<std::size_t>(settings_.target_name_cut));
    for (const UseRule& rule : use_rules) {
        if (rule.target != target) continue;
        // The selection may have ended inside an earlier rule's effects.
        const int id = selected_id();
        if (std::find(rule.items.begin(), rule.items.end(), id) == rule.items.end()) continue;
        if (!rule.when.all_set() || (rule.condition && !rule.condition())) continue;
        if (rule.hides) item(rule.hides).visible = false;
        for (int n : rule.removes) remove_item(n);
        if (rule.sets) *rule.sets = true;
        show(rule.shows);
        if (rule.checkpoint) interstitial();
        // Tested after the rule's own flag is set, so the last use counts. In level 1, item 10
        // used on target 1 is only hidden; using it on target 4 as well completes use[1] and
        // use[4], and it is removed.
        if (rule.hides && !rule.used_up_when.empty() && rule.used_up_when.all_set()) remove_item(rule.hides);
        if (rule.effects) rule.effects();
    }
    stobjfixed(fix);
}

// Ends the selection either way; full opacity is restored only if the item was not marked fixed
// and is still selected.
void Level::stobjfixed(bool fixed) {
    if (!fixed && dummy) dummy->alpha = 1;
    dummy = nullptr;
}

// Unlike hitobject, stops after the first rule that passes, and matches on the shown scene as well
// as the item.
void Level::run_use_handler(const UseHandler& handler, rt::Event& e) {
    if (!dummy) return;
    fix = false;
    rt::Clip& target = *e.current_target;
    const int k = handler.name_cut > 0 ? number_after(target.name(), static_cast<std::size_t>(handler.name_cut)) : 0;
    const int id = selected_id();
    const std::string shown = scene();
    for (const KeyedUseRule& rule : handler.rules) {
        if (rule.item != id || rule.scene != shown) continue;
        // With done_per_k each numbered target gets its own flag: number 20 and k 3 use flag 23.
        // Otherwise all targets of the handler share flag 20.
        bool& done = (*rule.done.family)[rule.done.number + (rule.done_per_k ? k : 0)];
        if (done) continue;
        if (rule.condition && !rule.condition(k)) continue;
        // Set ahead of the removal rules and effects below, so they already see this use as made.
        done = true;
        show(rule.shows);
        if (!rule.hides.empty()) child(rule.hides).visible = false;
        if (rule.runs_removal_rules) moveinventory();
        if (rule.checkpoint) interstitial();
        if (rule.effects) rule.effects(k, target);
        return;
    }
}

// Hook 0 runs the whole table; another number runs only its own rules. In level 1, hook 2 removes
// items 15, 16 and 17 once open[3] is set, and the guard makes repeated calls harmless.
void Level::run_removal_rules(int hook) {
    for (auto& rule : removal_rules)
        if (hook == 0 || rule.hook == hook) run_rule(rule);
}

void Level::freefun1() { run_removal_rules(1); }
void Level::freefun2() { run_removal_rules(2); }
void Level::freefun3() { run_removal_rules(3); }
void Level::moveinventory() { run_removal_rules(0); }

}  // namespace engine
