/*
 * Plays a script line by line against a game, presses clips the way a player would, and checks the
 * screen for contradictions afterwards. A test typically advances a ScriptRun to some moment,
 * makes its own press with tap, lets settle run the game until nothing is pending, then asks
 * invariant_faults for a text that is empty when all agrees. Playing throws on a failing line,
 * except through play_rest, which returns the message. The presses and the fault checks share one
 * idea of what is reachable: pressable, which tests the same centre point that tap hits.
 */
#include "tests/races/race_play.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "runtime/event.h"

namespace races {

namespace {
constexpr double stage_w = 1280, stage_h = 720;
constexpr double options_open_y = 350;
}  // namespace

// Blank and comment lines are kept, so index i is line i + 1 of the file and the numbers in error
// messages match it.
std::vector<std::string> script_lines(const std::string& relative_path) {
    std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/" + relative_path);
    if (!in) throw std::runtime_error("no script " + relative_path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

ScriptRun::ScriptRun(app::Game& game, std::vector<std::string> lines)
    : lines_(std::move(lines)), player_(game, printed_), game_(game) {}

namespace {

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Picks out the lines whose expected figure depends on elapsed time; step swaps them for a
// computed check once the time is shifted.
bool checks_score(const std::string& code) {
    return starts_with(code, "expect ") && code.find("levelscore_txt text") != std::string::npos;
}

// The escape page shows the score that the shell computed from its count.
void check_score_shown(app::Game& game) {
    shell::Mainclass& shell = shell_of(game);
    const int count = shell.timeCount(shell.lev);
    // The cast drops the fraction: 120 seconds give 41666.67, so 41666. A count of 0 scores 0
    // instead of dividing by zero.
    const int score = count > 0 ? static_cast<int>(50000.0 / count * 100) : 0;
    const std::string shown = shell.child("levelscore_txt").text();
    if (shown != std::to_string(score) || shell.gameScore(shell.lev) != score)
        throw std::runtime_error("the escape page shows " + shown + " for " + std::to_string(count) + " s");
}

}  // namespace

// Plays a line again by its 1-based number without moving next_, so the run goes on from where it
// was. A number of 0 or past the end throws out_of_range from at(), outside the try.
void ScriptRun::replay(std::size_t number) {
    const std::string& text = lines_.at(number - 1);
    try {
        player_.run(text);
    } catch (const std::exception& e) {
        throw std::runtime_error("line " + std::to_string(number) + " made again: " + app::ScriptLines::code_of(text) + ": " + e.what());
    }
}

void ScriptRun::play_checks() {
    while (!done()) {
        const std::string code = app::ScriptLines::code_of(lines_[next_]);
        // Stops in front of the first line that does something, waits included, so the checks are
        // made before the caller's own press changes the state.
        if (!code.empty() && !starts_with(code, "expect ") && !starts_with(code, "dump")) return;
        step();
    }
}

void ScriptRun::step() {
    // next_ moves on before the line runs, so it is already the 1-based number used in the message
    // below, and a failed line is not tried again by the next step.
    const std::string& text = lines_.at(next_++);
    try {
        if (time_shifted_ && checks_score(app::ScriptLines::code_of(text))) check_score_shown(game_);
        else player_.run(text);
    } catch (const std::exception& e) {
        throw std::runtime_error("line " + std::to_string(next_) + ": " + app::ScriptLines::code_of(text) + ": " + e.what());
    }
}

// The condition is tested after a line, not before the first one: if it already holds on entry,
// one more line is still played.
bool ScriptRun::play_until(const std::function<bool()>& stop) {
    while (!done()) {
        step();
        if (stop()) return true;
    }
    return false;
}

std::string ScriptRun::play_rest() {
    try {
        while (!done()) step();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

shell::Mainclass& shell_of(app::Game& game) { return dynamic_cast<shell::Mainclass&>(game.root()); }

// Null also when the current level is off the stage or is not an engine::Level, so callers must
// test it.
engine::Level* level_of(app::Game& game) {
    rt::Clip* level = game.current_level();
    if (!level || !level->on_stage()) return nullptr;
    return dynamic_cast<engine::Level*>(level);
}

namespace {

bool any_playing(const rt::Clip& c) {
    // A clip with a single frame may be flagged as playing yet has nothing to advance; counting it
    // would keep pending true and make settle run to its limit.
    if (c.is_playing() && c.total_frames() > 1) return true;
    for (const auto& k : c.children())
        if (any_playing(*k)) return true;
    return false;
}

bool shown_on_stage(const rt::Clip& c) {
    for (const rt::Clip* p = &c; p; p = p->parent())
        if (!p->visible) return false;
    return c.on_stage();
}

std::pair<double, double> centre(const rt::Clip& c) {
    rt::Rect b = c.visible_bounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

void collect_candidates(app::Game& game, rt::Clip& c, std::vector<rt::Clip*>& out) {
    // A hidden clip hides its children too, so the whole branch is skipped.
    if (!c.visible) return;
    if ((c.has_listener(rt::events::mouse_down) || c.has_listener(rt::events::click)) && pressable(game, c))
        out.push_back(&c);
    for (const auto& k : c.children()) collect_candidates(game, *k, out);
}

}  // namespace

bool pending(app::Game& game) {
    rt::Runtime& rt = game.runtime();
    return rt.scheduler().pending_delays() > 0 || rt.tweens().running() > 0 || any_playing(rt.stage());
}

// Returns at once if nothing is pending, and silently if the limit runs out. Time passes in whole
// steps, so a limit of 120 ms can wait 150.
void settle(app::Game& game, double limit_ms) {
    constexpr double step_ms = 50;
    for (double waited = 0; waited < limit_ms && pending(game); waited += step_ms) game.wait_ms(step_ms);
}

bool pressable(app::Game& game, rt::Clip& clip) {
    if (!shown_on_stage(clip)) return false;
    rt::Rect b = clip.visible_bounds();
    if (b.empty()) return false;
    auto [x, y] = centre(clip);
    if (x < 0 || y < 0 || x >= stage_w || y >= stage_h) return false;
    if (!game.cover_at(x, y).empty()) return false;  // the advert banner takes it
    rt::Clip* hit = game.runtime().hit_test(x, y);
    // A hit on a descendant counts, since the topmost thing under the point is often a part drawn
    // inside the button.
    return hit == &clip || clip.is_ancestor_of(hit);
}

void tap(app::Game& game, rt::Clip& clip) {
    auto [x, y] = centre(clip);
    game.tap(x, y);
}

std::vector<rt::Clip*> press_candidates(app::Game& game) {
    std::vector<rt::Clip*> out;
    collect_candidates(game, game.runtime().stage(), out);
    return out;
}

namespace {

// Items drawn in the bar: shown on the stage. Items not yet added, and the
// items of the pages not shown, wait off the stage.
void bar_faults(engine::Level& level, std::ostringstream& out) {
    std::map<std::pair<double, double>, int> drawn;
    for (int n = 1; n < static_cast<int>(level.items.size()); ++n) {
        rt::Clip* item = level.inventory().find_child(level.names().item_prefix + std::to_string(n));
        if (!item || !shown_on_stage(*item)) continue;
        auto [x, y] = centre(*item);
        if (x < 0 || y < 0 || x >= stage_w || y >= stage_h) continue;
        if (!level.holds(n)) out << "item " << n << " is drawn in the bar, which does not hold it; ";
        // Keyed by the exact position inside the bar; emplace keeps the first item found there, so
        // a later one is reported against it.
        auto [it, fresh] = drawn.emplace(std::make_pair(item->x, item->y), n);
        if (!fresh) out << "items " << it->second << " and " << n << " are drawn in one place; ";
    }
}

void level_faults(app::Game& game, engine::Level& level, std::ostringstream& out) {
    bar_faults(level, out);
    if (level.panelvar1 != (level.open_panel != 0)) out << "panelvar1 disagrees with the open panel; ";
    // Checked one way only: an open panel without the blocker is not reported here, while the
    // cover below must match in both directions.
    if (level.input_blocker().visible && !level.panelvar1) out << "the input blocker is up without an open panel; ";
    const bool cover = shell_of(game).child("ophide").visible;
    if (cover != level.panelvar1) out << "ophide is " << (cover ? "up" : "down") << " while " << (level.panelvar1 ? "a" : "no") << " panel is open; ";
}

void shell_faults(app::Game& game, std::ostringstream& out) {
    shell::Mainclass& shell = shell_of(game);
    const bool blocked = shell.child("stopPanel").visible;
    const rt::Clip* panel = shell.find_child("optionsPanel");  // on the game screen only
    // A panel still sliding counts as closed, so checking before settle can report a mismatch that
    // is only the movement.
    const bool open = panel && panel->visible && std::fabs(panel->y - options_open_y) < 1e-6;
    if (blocked != open) out << "stopPanel is " << (blocked ? "up" : "down") << " while the options panel is " << (open ? "open" : "closed") << "; ";
    if (open != shell.options_open()) out << "the options panel is " << (open ? "" : "not ") << "at its open place while the shell counts it " << (open ? "closed" : "open") << "; ";
    int clocks = 0;
    for (int n = 1; n <= shell::level_count; ++n) clocks += shell.level_clock_running(n);
    if (clocks > 1) out << clocks << " level clocks run; ";
    const std::string screen = shell.current_label();
    if (clocks > 0 && open) out << "a level clock runs under the open options panel; ";
    const rt::Clip& dialog = shell.child("gamesClose_mc");
    // Visible alone is not enough: the dialog may be fully transparent or parked below the stage,
    // and then it covers nothing.
    const bool dialog_up = dialog.visible && dialog.alpha > 0 && dialog.y < stage_h;
    if (screen == "escapepage" && !dialog_up) {  // the exit dialog lies over every screen until its "no"
        if (clocks > 0) out << "a level clock runs on the escape page; ";
        for (const char* button : {"nextbtnn", "Rate_mc", "more_btn"})
            if (!pressable(game, shell.child(button))) out << "the escape page's " << button << " does not take its press; ";
    }
}

}  // namespace

std::string invariant_faults(app::Game& game) {
    std::ostringstream out;
    shell_faults(game, out);
    // The level's rules are applied on the game screen only, because a level can still be on hand
    // while the shell shows another page.
    if (engine::Level* level = level_of(game); level && shell_of(game).current_label() == "addlevel") level_faults(game, *level, out);
    return out.str();
}

}  // namespace races
