/*
 * Brings a game that a stray press has moved on back to a recorded position, using only presses a
 * player could make, and tells how its look differs from a recorded one. A position is taken with
 * where_now; undo_to later compares the live game with it and undoes the differences from the
 * outside in: dialog and options panel, screen, open examine panel, scene, bar page, then panel
 * and selection. Failures travel as text: an empty string means success, anything else says which
 * step got stuck. Each press is followed by settling, so the next decision reads a game at rest.
 */
#include "tests/races/undo.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "tests/races/forks.h"
#include "tests/races/race_play.h"

namespace races {

namespace {

// The y at which the dialog counts as shown; dialog_up compares against it with a tiny tolerance,
// so a dialog standing at another height counts as not up.
constexpr double dialog_shown_y = 380.35;
// Bounds the loops of back_to_scene and to_page, so a press that changes nothing ends in an error
// text instead of looping forever.
constexpr int most_presses = 12;

bool dialog_up(shell::Mainclass& shell) {
    const rt::Clip& d = shell.child("gamesClose_mc");
    return d.visible && std::fabs(d.y - dialog_shown_y) < 1e-6 && d.alpha > 0;
}

// Taps the clip if a player could press it now, then lets what it started run out.
bool press(app::Game& game, rt::Clip& clip) {
    // The result says only that the tap was made, not that it had the wanted effect; a tap without
    // effect shows up in a later check of the state.
    if (!pressable(game, clip)) return false;
    tap(game, clip);
    settle(game);
    return true;
}

const engine::SceneEntry* scene_row(const engine::Level& level, const std::string& label) {
    for (const auto& s : level.scenes)
        if (s.label == label) return &s;
    return nullptr;
}

// The scenes from `label` up to the hub, `label` first.
std::vector<std::string> chain_of(const engine::Level& level, const std::string& label) {
    // The cap of 40 ends the walk should parent labels form a cycle. A label without a row gives
    // an empty chain, and a parent without a row ends the chain at its child.
    std::vector<std::string> chain;
    for (const engine::SceneEntry* s = scene_row(level, label); s && chain.size() < 40; s = scene_row(level, s->parent)) {
        chain.push_back(s->label);
        if (s->parent.empty()) break;
    }
    return chain;
}

// The presses (indices into press_candidates, in order) that lead from the
// scene shown to `label` within `depth` presses, each tried in a copy of the
// game so that a wrong try changes nothing here; empty when none does. The
// shortest way wins, so that a way back makes no more presses than it needs
// (a press on the way could act on the scene).
std::vector<int> route_to(app::Game& game, const std::string& label, int depth) {
    const auto candidates = press_candidates(game);
    // Deepening one press at a time makes the shortest route win, at a steep price: with 10
    // candidates at each stage, depth 3 can take 10, then 100, then 1000 tries at the last press,
    // each in its own copy.
    for (int deep = 1; deep <= depth; ++deep) {
        for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
            rt::Clip* c = candidates[static_cast<std::size_t>(i)];
            // The copy can hand back only text: "-" for a dead end, "+" for arrival, or "+" and
            // the indices of the further presses. If candidate 4 leads on through 2 and 0, the
            // copy returns "+ 2 0" and the route becomes 4, 2, 0.
            const std::string found = Forks::run_now([&] {
                tap(game, *c);
                settle(game);
                engine::Level* l = level_of(game);
                if (!l || shell_of(game).current_label() != "addlevel") return std::string("-");
                if (deep == 1) return std::string(l->scene() == label ? "+" : "-");
                std::string rest;
                for (int k : route_to(game, label, deep - 1)) rest += " " + std::to_string(k);
                return rest.empty() ? std::string("-") : "+" + rest;
            });
            // Any text without the leading plus, an empty one included, counts as a failed try,
            // and the next candidate is taken.
            if (found.empty() || found[0] != '+') continue;
            std::vector<int> route{i};
            std::istringstream in(found.substr(1));
            for (int k; in >> k;) route.push_back(k);
            return route;
        }
    }
    return {};
}

// Each round makes either one Back press or a whole route, then looks at the scene afresh. Back is
// pressed only while the current scene is not on the target's parent chain: with a chain drawer,
// desk, hub, a player in another scene backs out until desk or hub shows, and from there route_to
// searches downwards.
std::string back_to_scene(app::Game& game, const std::string& target) {
    for (int presses = 0; presses < most_presses; ++presses) {
        engine::Level* level = level_of(game);
        if (!level) return "the level left the screen";
        const std::string now = level->scene();
        if (now == target) return "";
        const auto chain = chain_of(*level, target);
        if (std::find(chain.begin(), chain.end(), now) == chain.end() && press(game, level->child("back_btn"))) continue;
        // On the target's way from the hub, or Back cannot be pressed: the
        // scene's own links, three presses deep at most.
        const std::vector<int> route = route_to(game, target, 3);
        if (route.empty()) return "no presses lead from " + now + " to " + target;
        for (int k : route) {
            // The indices refer to the candidate list as it stood in the copy after the earlier
            // presses, so the list must be rebuilt before each tap. The bounds check catches a
            // list that came out shorter here.
            const auto candidates = press_candidates(game);
            if (k >= static_cast<int>(candidates.size())) return "the way from " + now + " to " + target + " changed";
            tap(game, *candidates[static_cast<std::size_t>(k)]);
            settle(game);
        }
    }
    return "the scene " + target + " is out of reach";
}

// Returns 0 when no item opens the panel, which the caller treats as not reopenable.
int item_of_panel(const engine::Level& level, int panel) {
    for (auto [item, p] : level.settings().panels)
        if (p == panel) return item;
    return 0;
}

// The name is built from the panel number and the level's own suffix: panel 3 gives "close3"
// followed by that suffix.
rt::Clip& close_button(engine::Level& level, int panel) {
    return level.panel(panel).child("close" + std::to_string(panel) + level.names().close_suffix);
}

// The examine panel and the selection the plain play has: the panel's item
// opens the panel again; an item pressed to be selected again that opens its
// own panel (level 3 keeps the selection on it) has that panel closed.
std::string panel_and_selection(app::Game& game, const Where& to) {
    // Panels come before the selection, because pressing an item to select it may open a panel,
    // which then has to be closed again.
    engine::Level* level = level_of(game);
    if (!level) return "";
    if (level->open_panel && level->open_panel != to.open_panel && !press(game, close_button(*level, level->open_panel)))
        return "the close button of panel " + std::to_string(level->open_panel) + " cannot be pressed";
    // The open panel is checked after the press as well, since the item may take the press without
    // opening this panel.
    if (to.open_panel && !level->open_panel) {
        const int item = item_of_panel(*level, to.open_panel);
        if (!item || !press(game, level->item(item)) || level->open_panel != to.open_panel)
            return "panel " + std::to_string(to.open_panel) + " cannot be opened again";
    }
    if (to.selected && where_now(game).selected != to.selected) {
        if (!press(game, level->item(to.selected))) return "item " + std::to_string(to.selected) + " cannot be selected again";
        if (level->open_panel != to.open_panel && !press(game, close_button(*level, level->open_panel)))
            return "the panel item " + std::to_string(to.selected) + " opened cannot be closed";
    }
    return "";
}

// Turns one page per round, so going from page 0 to 2 presses next_inv twice; the direction is
// chosen anew from the page now shown.
std::string to_page(app::Game& game, int page) {
    for (int presses = 0; presses < most_presses; ++presses) {
        engine::Level* level = level_of(game);
        if (!level || level->scount1 == page) return "";
        rt::Clip& arrow = level->child(level->scount1 < page ? "next_inv" : "prev_inv");
        if (!press(game, arrow)) return "the bar cannot be turned to page " + std::to_string(page);
    }
    return "the bar does not reach page " + std::to_string(page);
}

}  // namespace

Where where_now(app::Game& game) {
    shell::Mainclass& shell = shell_of(game);
    Where w;
    w.screen = shell.current_label();
    w.options_open = shell.options_open();
    w.dialog_shown = dialog_up(shell);
    if (engine::Level* level = level_of(game)) {
        w.scene = level->scene();
        w.open_panel = level->open_panel;
        w.page = level->scount1;
        const int selected = level->selected_id();
        // A selected id counts only while the item is held and visible; otherwise the selection is
        // recorded as 0, so undo_to does not try to press an item that is not there.
        if (selected && level->holds(selected) && level->item(selected).visible) w.selected = selected;
    }
    w.muted = shell.pauseSoundVar;
    return w;
}

// Doubles as the equality test of undo_to: two positions count as equal when their descriptions
// match, so a field left out here would no longer be compared.
std::string describe(const Where& w) {
    std::ostringstream o;
    o << w.screen;
    if (!w.scene.empty()) o << " " << w.scene << " page " << w.page;
    if (w.open_panel) o << " panel " << w.open_panel;
    if (w.selected) o << " item " << w.selected << " selected";
    if (w.muted) o << " muted";
    if (w.options_open) o << " options";
    if (w.dialog_shown) o << " dialog";
    return o.str();
}

// A dialog or options panel that the target has open but the game does not is not reopened; the
// closing comparison reports it.
std::string undo_to(app::Game& game, const Where& to) {
    shell::Mainclass& shell = shell_of(game);
    if (dialog_up(shell) && !to.dialog_shown && !press(game, shell.child("gamesClose_mc").child("no_btn")))
        return "the exit dialog's no cannot be pressed";
    if (shell.options_open() && !to.options_open && !press(game, shell.child("optionsPanel").child("closeOp")))
        return "the options panel's close cannot be pressed";
    // The sound button sits in the options panel, so the mute state can be put back only while
    // that panel stays open.
    if (shell.options_open() && to.options_open && shell.pauseSoundVar != to.muted &&
        !press(game, shell.child("optionsPanel").child("sound")))
        return "the sound button cannot be pressed";
    // Checked once the overlays are closed and before any step inside the level: a press that left
    // the screen is reported, not undone.
    if (Where now = where_now(game); now.screen != to.screen) return "the press left " + to.screen + " for " + now.screen;
    if (engine::Level* level = level_of(game); level && level->open_panel && level->open_panel != to.open_panel &&
                                               !press(game, close_button(*level, level->open_panel)))
        return "the close button of panel " + std::to_string(level->open_panel) + " cannot be pressed";
    // The scene is empty when the recorded position had no level, and then there is no scene, page
    // or selection to restore. The page is set before the panel and selection, whose items must be
    // in view to be pressed.
    if (!to.scene.empty()) {
        if (std::string f = back_to_scene(game, to.scene); !f.empty()) return f;
        if (std::string f = to_page(game, to.page); !f.empty()) return f;
        if (std::string f = panel_and_selection(game, to); !f.empty()) return f;
    }
    // A selection the press made stays: pressing an item never deselects it.
    Where now = where_now(game);
    // Applies only when the target has nothing selected; a target with a selection must match it
    // exactly.
    if (!to.selected) now.selected = 0;
    if (describe(now) != describe(to)) return "the game stands at " + describe(now);
    return "";
}

namespace {

// Writes one line per visible clip, parents before children; a hidden clip drops its whole
// subtree, so changes beneath it do not count as a difference.
void look_lines(const rt::Clip& c, const std::string& path, std::ostringstream& out) {
    if (!c.visible) return;
    // Numbers go out at the stream's default six significant digits, so 380.35004 and 380.35 both
    // print as 380.35 and compare equal.
    out << path << ' ' << c.class_name() << ' ' << c.current_frame() << ' ' << c.x << ',' << c.y << ' ' << c.alpha;
    if (c.is_text_field()) out << " \"" << c.text() << '"';
    out << '\n';
    for (const auto& k : c.children())
        look_lines(*k, path + "." + (k->name().empty() ? "@" + k->class_name() : k->name()), out);
}

}  // namespace

std::string look_of(app::Game& game) {
    std::ostringstream out;
    look_lines(game.runtime().stage(), "stage", out);
    return out.str();
}

// Compares line by line and stops at the first mismatch. A clip added in the middle therefore
// shows as a changed line, while "now also" and "no longer" appear only when one look ends before
// the other.
std::string first_difference(const std::string& a, const std::string& b) {
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    while (true) {
        const bool more_a = static_cast<bool>(std::getline(ia, la));
        const bool more_b = static_cast<bool>(std::getline(ib, lb));
        if (!more_a && !more_b) return "";
        if (!more_a) return "now also " + lb;
        if (!more_b) return "no longer " + la;
        if (la != lb) return la + "  ->  " + lb;
    }
}

}  // namespace races
