/*
 * Walks the tables of a built level and looks up the clip paths and labels in them in the symbol
 * that draws it, collecting a text line for each mismatch instead of stopping at the first.
 * `check_content` builds a level per class name and passes it to `content_faults`, which finds the
 * symbol and runs a `Check` over it. Inside `Check`, the table walkers build a row description and
 * hand it down to `path` and `label`, which do the lookups and append to the shared fault list.
 * Only `check_content` throws, once the levels of all the names have been gone through.
 */
#include "engine/content_check.h"

#include <algorithm>
#include <sstream>

#include "engine/level.h"

namespace engine {

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Joins the names for a message: symbols A and B give "A or B", and an empty list gives an empty
// string.
std::string names_of(const std::vector<const rt::Symbol*>& symbols) {
    std::string out;
    for (const rt::Symbol* s : symbols) out += (out.empty() ? "" : " or ") + s->name;
    return out;
}

// The walk of one level's tables; every fault goes to `faults`.
class Check {
public:
    // Level, library and symbol are kept as references, so they must outlive the check; only the
    // name is owned.
    Check(const Level& level, std::string name, const rt::AssetLibrary& library, const rt::Symbol& symbol)
        : level_(level), name_(std::move(name)), library_(library), symbol_(symbol) {}

    // The order of the calls sets only the order of the messages, as no step relies on what an
    // earlier one found. The list is never cleared, so a second call on the same object would
    // report each fault twice.
    std::vector<std::string> run() {
        scene_entries();
        hub();
        zoom_and_link_tables();
        looks_of_no_scene();
        use_rules();
        guarded_rules();
        panels();
        engine_children();
        return faults_;
    }

private:
    void fault(const std::string& row, const std::string& what) { faults_.push_back(name_ + ": " + row + ": " + what); }

    // The path's first step placed in the level's symbol (on `frame` when
    // not 0), each further step in the symbol of the step before.
    void path(const std::string& row, const std::string& path, int frame = 0) {
        // An empty path is a fault here, so callers whose path is optional test for emptiness
        // before they call.
        if (path.empty()) return fault(row, "empty path");
        // A set of symbols rather than one, because a parent may place several children under the
        // same name with different symbols. The path holds when at least one of them leads on to
        // the next step.
        std::vector<const rt::Symbol*> at = {&symbol_};
        const std::vector<std::string> steps = rt::path_steps(path);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The frame binds the first step alone. For "a.b" on frame 4, "a" must be placed on
            // frame 4 of the level's symbol, while "b" may be on any frame of a's symbol.
            const bool on_frame = i == 0 && frame > 0;
            std::vector<const rt::Symbol*> next;
            bool placed = false;
            for (const rt::Symbol* s : at)
                for (const rt::Placement& p : s->children) {
                    if (p.name != steps[i] || (on_frame && p.range_index(frame, s->frames) < 0)) continue;
                    placed = true;
                    const rt::Symbol* child = library_.find(p.symbol);
                    // One name placed twice with the same symbol, say over two frame ranges, is
                    // followed once, which also keeps that symbol from being named twice in a
                    // message. A symbol the library does not find adds nothing here, but the step
                    // still counts as placed.
                    if (child && std::find(next.begin(), next.end(), child) == next.end()) next.push_back(child);
                }
            if (!placed) {
                std::string where = on_frame ? " on frame " + std::to_string(frame) + " (" + symbol_.label_at(frame) +
                                                   ") of symbol " + symbol_.name
                                             : " in symbol " + names_of(at);
                return fault(row, "no clip " + quoted(steps[i]) + where);
            }
            // Only a step with another after it needs a symbol; a last step whose symbol is not
            // found is accepted. Returning here also means that the next round never starts from
            // an empty set.
            if (next.empty() && i + 1 < steps.size())
                return fault(row, "clip " + quoted(steps[i]) + " has no symbol of its own to hold " +
                                      quoted(steps[i + 1]));
            at = std::move(next);
        }
    }

    void label(const std::string& row, const std::string& label) {
        if (!symbol_.frame_of(label)) fault(row, "no label " + quoted(label) + " in symbol " + symbol_.name);
    }

    // Items are looked up under the inventory clip by prefix and number, on any frame. Number 3
    // gives the inventory's name, a dot, the prefix and "3".
    void item(const std::string& row, int n) {
        path(row, level_.names().inventory + "." + level_.names().item_prefix + std::to_string(n));
    }

    // An empty path means that the rule shows no clip, which is no fault. No frame is passed on,
    // so the clip may be placed on any frame.
    void shows(const std::string& row, const ClipFrame& shows) {
        if (!shows.path.empty()) path(row + " shows " + quoted(shows.path), shows.path);
    }

    // Gives the first row with this key, or null. The pointer leads into the level's own table.
    const ZoomButton* zoom_button(const std::string& key) const {
        for (const ZoomButton& z : level_.zoom_buttons)
            if (z.button == key) return &z;
        return nullptr;
    }

    const Link* link(const std::string& key) const {
        for (const Link& l : level_.links)
            if (l.key == key) return &l;
        return nullptr;
    }

    bool has_use_handler(const std::string& name) const {
        return std::any_of(level_.use_handlers.begin(), level_.use_handlers.end(),
                           [&](const UseHandler& h) { return h.name == name; });
    }

    void scene_entries() {
        for (const SceneEntry& s : level_.scenes) {
            const std::string row = "scene " + s.label;
            const int f = s.frame;
            // A missing label and a label on another frame are told apart. In both cases the
            // checks below go on with the entry's own frame number, so one wrong label does not
            // hide the entry's other faults.
            if (auto at = symbol_.frame_of(s.label); !at) label(row, s.label);
            else if (*at != f)
                fault(row, "label " + quoted(s.label) + " stands on frame " + std::to_string(*at) + ", not " +
                               std::to_string(f));
            if (!s.parent.empty()) label(row + " parent", s.parent);
            for (const std::string& key : s.zoom) {
                const std::string r = row + " zoom button " + quoted(key);
                if (!zoom_button(key)) fault(r, "not in the zoom button table");
                else path(r, key, f);
            }
            for (const std::string& p : s.pickups) path(row + " pick-up " + quoted(p), p, f);
            for (const std::string& p : s.pieces) path(row + " piece " + quoted(p), p, f);
            for (const std::string& p : s.targets) path(row + " target " + quoted(p), p, f);
            for (const UseTargets& u : s.uses) {
                // An unknown handler does not end the entry: its targets are still looked up on
                // the scene's frame.
                if (!has_use_handler(u.handler))
                    fault(row + " use handler " + quoted(u.handler), "not in the use handler table");
                for (const std::string& p : u.targets) path(row + " use target " + quoted(p), p, f);
            }
            for (const std::string& key : s.links) {
                const std::string r = row + " link " + quoted(key);
                const Link* l = link(key);
                if (!l) {
                    fault(r, "not in the link table");
                    // Without a row there is no hotspot or shown clip to look up, and `l` is null,
                    // so the rest of this link is passed over.
                    continue;
                }
                path(r + " hotspot " + quoted(l->hotspot), l->hotspot, f);
                // Written out instead of calling `shows`, which takes no frame: a clip shown by a
                // scene's link must be placed on that scene's frame.
                if (!l->shows.path.empty()) path(r + " shows " + quoted(l->shows.path), l->shows.path, f);
            }
            for (const std::string& key : s.looks) {
                bool found = false;
                // Several looks may share one key, so the loop runs through the whole table and
                // checks each match instead of stopping at the first.
                for (const Look& look : level_.looks) {
                    if (look.key != key) continue;
                    found = true;
                    // A look that leaves its clip alone where it is absent
                    // still names a clip: on some frame, if not on this one.
                    path(row + " look " + quoted(key) + " at " + quoted(look.path), look.path,
                         look.needs_clip_where_applied() ? f : 0);
                }
                if (!found) fault(row + " look " + quoted(key), "not in the look table");
            }
        }
    }

    void hub() {
        // The hub is the scene entry without a parent. If several have none, the last one counts;
        // if there is no such entry, frame 1 is used.
        int hub_frame = 1;
        for (const SceneEntry& s : level_.scenes)
            if (s.parent.empty()) hub_frame = s.frame;
        // Entry 0 of the array is skipped, so the number in the message is the index itself. The
        // condition also holds for an empty array, where the loop does not run.
        for (std::size_t n = 1; n < level_.bg1array.size(); ++n)
            label("hub link " + std::to_string(n) + " " + quoted(level_.bg1array[n]), level_.bg1array[n]);
        for (int n = 1; n <= level_.settings().hub_links; ++n)
            path("hub link " + std::to_string(n), "hit" + std::to_string(n), hub_frame);
    }

    void zoom_and_link_tables() {
        for (const ZoomButton& z : level_.zoom_buttons) {
            const std::string row = "zoom button " + quoted(z.button);
            path(row, z.button);
            label(row + " target", z.target);
        }
        // Covers links that no scene lists, which the scene walk never reaches. With no scene to
        // give a frame, the hotspot may be placed on any frame.
        for (const Link& l : level_.links) {
            const std::string row = "link " + quoted(l.key);
            path(row + " hotspot " + quoted(l.hotspot), l.hotspot);
            shows(row, l.shows);
            if (!l.scene.empty()) label(row + " scene", l.scene);
        }
    }

    void looks_of_no_scene() {
        for (const Look& look : level_.looks) {
            const bool listed = std::any_of(level_.scenes.begin(), level_.scenes.end(), [&](const SceneEntry& s) {
                return std::find(s.looks.begin(), s.looks.end(), look.key) != s.looks.end();
            });
            // Looks that a scene lists were checked in the scene walk, against its frame where
            // they need one. The rest are only required to be placed somewhere.
            if (!listed) path("look " + quoted(look.key) + " at " + quoted(look.path), look.path);
        }
    }

    void use_rules() {
        for (std::size_t i = 0; i < level_.use_rules.size(); ++i) {
            const UseRule& r = level_.use_rules[i];
            // Rules have no name of their own, so messages count them from 1: index 0 is reported
            // as "use rule 1".
            const std::string row = "use rule " + std::to_string(i + 1) + " (target " + std::to_string(r.target) + ")";
            shows(row, r.shows);
            for (int n : r.items) item(row + " item " + std::to_string(n), n);
            for (int n : r.removes) item(row + " removes item " + std::to_string(n), n);
            // Here `hides` is an item number, with 0 for none. In the keyed rules below it is a
            // clip path, with the empty string for none.
            if (r.hides) item(row + " hides item " + std::to_string(r.hides), r.hides);
        }
        for (const UseHandler& h : level_.use_handlers)
            for (std::size_t i = 0; i < h.rules.size(); ++i) {
                const KeyedUseRule& r = h.rules[i];
                const std::string row = "use handler " + quoted(h.name) + " rule " + std::to_string(i + 1);
                label(row + " scene", r.scene);
                item(row + " item " + std::to_string(r.item), r.item);
                shows(row, r.shows);
                if (!r.hides.empty()) path(row + " hides " + quoted(r.hides), r.hides);
            }
    }

    void guarded_rules() {
        // Pointers to the three tables let one loop serve them all without copying the rules.
        const std::pair<const char*, const std::vector<GuardedRule>*> tables[] = {
            {"pick-up rule", &level_.pickup_rules},
            {"piece rule", &level_.piece_rules},
            {"removal rule", &level_.removal_rules},
        };
        for (const auto& [kind, rules] : tables)
            for (std::size_t i = 0; i < rules->size(); ++i) {
                const GuardedRule& r = (*rules)[i];
                const std::string row = std::string(kind) + " " + std::to_string(i + 1);
                shows(row, r.shows);
                for (int n : r.removes) item(row + " removes item " + std::to_string(n), n);
            }
        if (const auto& grant = level_.back_grant) item("back grant item " + std::to_string(grant->item), grant->item);
    }

    void panels() {
        const Naming& n = level_.names();
        // Each entry maps an item number to a panel number. With both suffixes empty, panel 2
        // needs the clip "panel2", the close button "panel2.close2" inside it, and the clip of its
        // item.
        for (const auto& [item_number, panel] : level_.settings().panels) {
            const std::string row = "panel " + std::to_string(panel);
            const std::string p = "panel" + std::to_string(panel) + n.panel_suffix;
            path(row, p);
            path(row + " close button", p + ".close" + std::to_string(panel) + n.close_suffix);
            item(row + " item " + std::to_string(item_number), item_number);
        }
    }

    void engine_children() {
        const Naming& n = level_.names();
        for (const std::string& c : {std::string("back_btn"), std::string("next_inv"), std::string("prev_inv"),
                                     n.next_blocker, n.prev_blocker, n.input_blocker})
            path("engine child " + quoted(c), c);
        // Slots and items are numbered from 1 up to and including the configured count; a count of
        // 0 checks none.
        for (int s = 1; s <= level_.settings().slots; ++s)
            path("slot " + std::to_string(s), n.inventory + ".pos" + std::to_string(s));
        for (int i = 1; i <= level_.settings().items_armed; ++i) item("item " + std::to_string(i), i);
    }

    const Level& level_;
    const std::string name_;
    const rt::AssetLibrary& library_;
    const rt::Symbol& symbol_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> content_faults(const Level& level, const std::string& level_class,
                                        const rt::AssetLibrary& library) {
    const rt::Symbol* symbol = library.find(level_class);
    // Without the symbol nothing can be looked up, so this single fault stands in for the whole
    // walk.
    if (!symbol) return {level_class + ": no symbol " + quoted(level_class) + " in the assets"};
    return Check(level, level_class, library, *symbol).run();
}

void check_content(const rt::ClassRegistry& classes, const rt::AssetLibrary& library,
                   const std::vector<std::string>& level_classes) {
    std::vector<std::string> faults;
    for (const std::string& name : level_classes) {
        // Tested before the class is built; otherwise `content_faults` would report the absent
        // symbol as a fault instead of the name being passed over.
        if (!library.has(name)) continue;
        rt::ClipPtr built = classes.make(name);
        // The cast gives null for a clip that is not a level. The pointer does not own the level:
        // `built` holds it until the end of this round, and the faults are strings of their own
        // that outlast it.
        auto* level = dynamic_cast<const Level*>(built.get());
        if (!level) continue;
        for (std::string& f : content_faults(*level, name, library)) faults.push_back(std::move(f));
    }
    if (faults.empty()) return;
    std::ostringstream message;
    message << "the level content does not match the assets:";
    for (const std::string& f : faults) message << "\n  " << f;
    // Thrown after the loop, so one start shows the faults of every level checked and not just
    // those of the first bad one.
    throw ContentError(message.str());
}

}  // namespace engine
