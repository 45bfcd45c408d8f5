// Inventory slots, placement, item removal and compaction.
#include <algorithm>

#include "engine/level.h"
#include "engine/paging.h"

namespace engine {

rt::Clip& Level::inventory() const { return child(names().inventory); }

rt::Clip& Level::item(int n) const { return inventory().child(names().item_prefix + std::to_string(n)); }

rt::Clip& Level::slot_marker(int slot) const { return inventory().child("pos" + std::to_string(slot)); }

int Level::item_count() const {
    int n = 0;
    for (int i = 1; i <= settings_.slots; ++i) n += slots[i].free == 1;
    return n;
}

bool Level::holds(int n) const {
    if (n < 1 || n >= static_cast<int>(items.size())) return false;
    const int slot = items[static_cast<std::size_t>(n)].refid;
    return slot >= 1 && slot <= settings_.slots && slots[static_cast<std::size_t>(slot)].objectId == n;
}

void Level::add_item(int n) { addstorage(item(n), n); }

void Level::addstorage(rt::Clip& item_clip, int id) {
    // The counted item enters the bar with its first piece only.
    if (id == settings_.counted_item && gcout > 1) return;
    int slot = getfreespace();
    if (slot == 0) return;  // a full bar takes nothing (no level can fill it)
    ItemRecord& rec = items.at(static_cast<std::size_t>(id));
    rec.refid = slot;
    rec.id = id;
    placeobj(item_clip);
}

int Level::getfreespace() {
    for (int i = 1; i <= settings_.slots; ++i) {
        if (slots[i].free != 0) continue;
        slots[i].free = 1;
        space = i;
        // Sixth-slot addition rule.
        if (settings_.paging == Paging::sixth_slot && slots[6].free == 1 && !h1) apply_arrow(*this, Arrow::next_on);
        return i;
    }
    return 0;
}

void Level::placeobj(rt::Clip& item_clip) {
    int n = number_after(item_clip.name(), static_cast<std::size_t>(settings_.item_name_cut));
    ItemRecord& rec = items.at(static_cast<std::size_t>(n));
    slots[rec.refid].objectId = rec.id;
    rt::Clip& marker = slot_marker(rec.refid);
    item_clip.x = marker.x;
    item_clip.y = marker.y;
}

void Level::move_marker(int slot, double x, double y) {
    rt::Clip& marker = slot_marker(slot);
    marker.x = x;
    marker.y = y;
    if (int m = slots[slot].objectId) {
        rt::Clip& it = item(m);
        it.x = x;
        it.y = y;
    }
}

void Level::move_inv() {
    const bool page_watch = settings_.paging == Paging::page_watch;
    const int last = settings_.slots;
    for (int pass = 0; pass < last; ++pass) {
        int s = 0;
        for (int i = 1; i <= last; ++i)
            if (slots[i].free == 0) {
                s = i;
                break;
            }
        if (s == 0 || s >= last) continue;
        if (page_watch) {
            apply_watch_rules(*this, page_watch_rules().compaction_before);
        } else if (slots[6].free == 0) {
            apply_arrow(*this, Arrow::next_off_058);  // sixth-slot rule 1
        }
        const bool next_taken = slots[s + 1].free == 1;
        const int m = slots[s + 1].objectId;
        if (next_taken && m != 0) {
            slots[s].free = 1;
            slots[s].objectId = m;
            items.at(static_cast<std::size_t>(m)).refid = s;
            rt::Clip& marker = slot_marker(s);
            rt::Clip& it = item(m);
            it.x = marker.x;
            it.y = marker.y;
            slots[s + 1].free = 0;
            slots[s + 1].objectId = 0;
        }
        if (!page_watch && next_taken && slots[6].free == 1) apply_arrow(*this, Arrow::next_on);  // rule 2
    }
}

// An item added without compaction (a back grant, the counted item) can
// land on the next page. On page-watch levels only compaction sets the
// arrows, so without this the next arrow could stay blocked over the new
// item for good. With no gap before the new item move_inv moves nothing.
void Level::refresh_page_watch_arrows() {
    if (settings_.paging == Paging::page_watch) move_inv();
}

void Level::remove_item(int n) {
    ItemRecord& rec = items.at(static_cast<std::size_t>(n));
    // Only an item in the bar can be removed: a stale slot number would free
    // the slot of another item.
    if (!holds(n)) return;
    item(n).visible = false;
    slots[rec.refid].free = 0;
    slots[rec.refid].objectId = 0;
    rec.refid = 0;
    if (settings_.removal_sets_fix) fix = true;
    move_inv();
}

}  // namespace engine
