// The race search: each play-through script is played line by line, and at
// every step where a delay, a tween or a clip's animation is still pending the
// game branches (a forked copy of the process). A branch makes one press a
// player could make then (any clip that takes presses, visible and topmost
// under its centre on the stage; the Back key; a bar item after turning the
// bar's page), lets the pending steps run out and checks the invariants, then
// goes back the way a player would and plays the rest of the script, which
// must still hold to its end.
//
// Environment: RACE_SEED picks the sample (printed with every run),
// RACE_SHARE the part of the branches explored (0 to 1; the optimised build
// explores all of them by default, the sanitized build a small share),
// RACE_SCRIPT one script by name, RACE_LINE the branch points of one line,
// RACE_JOBS the branches run at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/mini_puzzle.h"
#include "shell/level_numbers.h"
#include "tests/races/forks.h"
#include "tests/races/race_play.h"
#include "tests/races/undo.h"

namespace races {
namespace {

struct ScriptCase {
    std::string name;
    std::string path;
    bool ends_on_escape_page;
};

// Every built-in level's play-through, then the shell's scripts with pending steps.
std::vector<ScriptCase> scripts() {
    std::vector<ScriptCase> out;
    for (int n = 1; n <= shell::last_local_level; ++n) {
        const std::string level = "level" + std::to_string(n);
        out.push_back({level, "tests/scripts/" + level + "/playthrough.script", true});
    }
    out.push_back({"shell.level_select", "tests/scripts/shell/level_select.script", false});  // the strip's tween
    out.push_back({"shell.exit_dialog", "tests/scripts/shell/exit_dialog.script", false});    // the dialog's fade
    out.push_back({"shell.play_through", "tests/scripts/shell/play_through.script", false});  // the options panel's slide
    return out;
}

// What a branch found, as its copy reports it: a kind and its detail.
struct Outcome {
    std::string kind;    // clean, diverged-ok, fault, no-way-back, diverged, rest-fails, skipped
    std::string detail;
};

Outcome parse(const std::string& text) {
    const auto bar = text.find('|');
    if (bar == std::string::npos) return {"fault", text};  // an exception or a crash
    return {text.substr(0, bar), text.substr(bar + 1)};
}

// Branches whose press changed the route for good: after the way back the
// game differs from the plain play (or no way back exists), and the rest of
// the script, made for the plain play, no longer holds. A row names the kind
// of press, the outcomes it explains and why that is no fault. Everything
// else that fails is a fault.
struct Accepted {
    const char* name;
    const char* press_kind;
    std::vector<std::string> outcomes;
    bool needs_puzzle_success = false;  // only inside a puzzle's success delay
    const char* reason;
};

const std::vector<Accepted>& accepted() {
    static const std::vector<Accepted> rows = {
        {"acted on the scene early", "scene object", {"diverged", "no-way-back", "rest-fails"}, false,
         "the press was itself a move of the route, made before the script makes it: it took a pick-up or a piece, "
         "used the selected item on a target (which then cannot be selected again), opened a drawer or a box, or "
         "stepped a puzzle part (a swap puzzle holds its first tile without showing it); the script's later presses "
         "meet a state made for the other order"},
        {"selected another item", "bar item", {"diverged", "no-way-back"}, false,
         "the press selected another item or opened its panel; pressing never deselects, and the item the script had "
         "selected cannot always be selected again the way the script left it (level 3's panel items open their "
         "panel when pressed), so the script's next use lands differently"},
        {"closed a panel while it slid in", "panel close", {"diverged", "no-way-back"}, false,
         "the press closed the examine panel the script had just opened; its item opens it again only where the item "
         "is still shown in the bar (a panel whose content was taken does not give its item back)"},
        {"left a solved puzzle", "back", {"diverged", "no-way-back", "rest-fails"}, true,
         "Back inside a puzzle's success delay: the puzzle leaves with its scene and its success never comes; the "
         "player solves it again. Whether the success still runs after its scene was left is left open; today's "
         "behaviour is kept"},
        {"left a move still playing", "back", {"diverged", "no-way-back", "rest-fails"}, false,
         "Back out of a scene while a move made there still plays (a clip's animation, the swap puzzle's moves, a "
         "flower's blooming, the final door): the scene's objects start afresh from the progress flags on the next "
         "entry, so the player makes the move again; the branch tries that with the script's lines since the game "
         "last stood still, and where those are not the whole move (a swap puzzle shuffled afresh, a flower half "
         "bloomed, the level-end sequence) the route differs"},
        {"left the screen", "shell button", {"no-way-back"}, false,
         "the press left the screen the script plays on (a level button, the title's play): coming back is another "
         "level object or strip position"},
        {"left the screen", "options panel", {"no-way-back"}, false,
         "the options panel's main menu or level select left the level: a replay is a new level object"},
        {"moved the strip", "shell button", {"diverged"}, false,
         "the press moved the level strip on once more: the level buttons stand elsewhere"},
    };
    return rows;
}

const Accepted* accepted_for(const std::string& press_kind, const std::string& outcome, bool puzzle_success) {
    for (const Accepted& a : accepted()) {
        if (a.press_kind != press_kind || (a.needs_puzzle_success && !puzzle_success)) continue;
        for (const std::string& o : a.outcomes)
            if (o == outcome) return &a;
    }
    return nullptr;
}

// One press a branch makes.
struct Press {
    std::string kind;          // for the table of accepted divergences
    rt::Clip* clip = nullptr;  // nullptr: the Back key
    int page_turn = 0;         // +1 / -1: the bar's page is turned first, then item `item` pressed
    int item = 0;
    std::string label;
};

std::string kind_of(app::Game& game, rt::Clip& c) {
    shell::Mainclass& shell = shell_of(game);
    if (rt::Clip* panel = shell.find_child("optionsPanel"); panel && panel->is_ancestor_of(&c)) return "options panel";
    engine::Level* level = level_of(game);
    if (!level || !level->is_ancestor_of(&c)) return "shell button";
    if (level->inventory().is_ancestor_of(&c)) return "bar item";
    if (c.name() == "back_btn") return "back";
    if (c.name() == "next_inv" || c.name() == "prev_inv") return "arrow";
    if (level->open_panel && level->panel(level->open_panel).is_ancestor_of(&c) && c.name().rfind("close", 0) == 0)
        return "panel close";
    return "scene object";
}

std::vector<Press> presses_now(app::Game& game) {
    std::vector<Press> out;
    for (rt::Clip* c : press_candidates(game)) out.push_back({kind_of(game, *c), c, 0, 0, "tap " + path_of(*c)});
    out.push_back({"back key", nullptr, 0, 0, "key back"});
    engine::Level* level = level_of(game);
    if (!level || shell_of(game).current_label() != "addlevel") return out;
    for (int turn : {+1, -1}) {
        rt::Clip& arrow = level->child(turn > 0 ? "next_inv" : "prev_inv");
        const int page = level->scount1 + turn;
        if (!pressable(game, arrow) || page < 0 || page > level->settings().last_page) continue;
        for (int s = 5 * page + 1; s <= 5 * page + 5 && s <= level->settings().slots; ++s)
            if (int n = level->slots[static_cast<std::size_t>(s)].objectId)
                out.push_back({"bar item", nullptr, turn, n,
                               std::string(turn > 0 ? "next" : "previous") + " page, then item " + std::to_string(n)});
    }
    return out;
}

// A puzzle on the stage that is solved and waits for its success steps.
bool puzzle_success_pending(const rt::Clip& c) {
    if (auto* p = dynamic_cast<const engine::MiniPuzzle*>(&c); p && p->solved()) return true;
    for (const auto& k : c.children())
        if (puzzle_success_pending(*k)) return true;
    return false;
}

// Makes the press; false when it cannot be made (the item did not come into view).
bool make(app::Game& game, const Press& p) {
    if (p.page_turn != 0) {
        engine::Level& level = *level_of(game);
        tap(game, level.child(p.page_turn > 0 ? "next_inv" : "prev_inv"));
        rt::Clip& item = level.item(p.item);
        if (!pressable(game, item)) return false;
        tap(game, item);
    } else if (p.clip) {
        tap(game, *p.clip);
    } else {
        game.runtime().key_back();
    }
    return true;
}

// Plays the rest of the script, checking the invariants whenever nothing is pending.
std::string play_rest_checked(app::Game& game, ScriptRun& run) {
    try {
        while (!run.done()) {
            run.step();
            if (!pending(game))
                if (std::string f = invariant_faults(game); !f.empty())
                    return "line " + std::to_string(run.line_number()) + ": " + f;
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

std::string rest_result(app::Game& game, ScriptRun& run, const ScriptCase& sc) {
    if (std::string f = play_rest_checked(game, run); !f.empty()) return f;
    if (sc.ends_on_escape_page && shell_of(game).current_label() != "escapepage") return "the script ended off the escape page";
    return "";
}

// Back inside a step that a move started (a scene clip's animation, a
// puzzle's success delay) leaves the move undone; the player comes back and
// makes it again: the script's lines since the game last stood still.
std::string make_the_move_again(app::Game& game, ScriptRun& run, std::size_t from, std::size_t to, const Where& plain_where) {
    try {
        for (std::size_t line = from; line <= to; ++line) run.replay(line);
    } catch (const std::exception& e) {
        return e.what();
    }
    settle(game);
    return undo_to(game, plain_where);
}

std::string press_branch(app::Game& game, ScriptRun& run, const ScriptCase& sc, const Press& p, const Where& plain_where,
                         const std::string& plain_look, std::size_t move_from) {
    if (!make(game, p)) return "skipped|the item did not come into view";
    settle(game);
    if (std::string f = invariant_faults(game); !f.empty()) return "fault|after the press: " + f;
    if (std::string f = undo_to(game, plain_where); !f.empty()) return "no-way-back|" + f;
    if (std::string f = invariant_faults(game); !f.empty()) return "fault|after the way back: " + f;
    std::string difference = first_difference(plain_look, look_of(game));
    bool made_again = false;
    if (!difference.empty() && p.kind == "back" && move_from <= run.line_number()) {
        if (std::string f = make_the_move_again(game, run, move_from, run.line_number(), plain_where); f.empty()) {
            difference = first_difference(plain_look, look_of(game));
            made_again = difference.empty();
        }
    }
    run.set_time_shifted();
    const std::string rest = rest_result(game, run, sc);
    if (rest.empty()) return made_again ? "made-again|" : difference.empty() ? "clean|" : "diverged-ok|" + difference;
    if (difference.empty()) return "rest-fails|" + rest;
    return "diverged|first difference: " + difference + " | " + rest;
}

struct Settings {
    unsigned seed;
    double share;
    std::string only_script;
    long only_line;
    int jobs;
    bool verbose;
};

Settings settings_from_environment() {
    auto env = [](const char* name) -> const char* { return std::getenv(name); };
#if defined(__SANITIZE_ADDRESS__)
    const double default_share = 0.02;
#else
    const double default_share = 1.0;
#endif
    Settings s;
    s.seed = env("RACE_SEED") ? static_cast<unsigned>(std::strtoul(env("RACE_SEED"), nullptr, 10)) : std::random_device{}();
    s.share = env("RACE_SHARE") ? std::strtod(env("RACE_SHARE"), nullptr) : default_share;
    s.only_script = env("RACE_SCRIPT") ? env("RACE_SCRIPT") : "";
    s.only_line = env("RACE_LINE") ? std::strtol(env("RACE_LINE"), nullptr, 10) : 0;
    s.jobs = env("RACE_JOBS") ? std::atoi(env("RACE_JOBS")) : 2;
    s.verbose = env("RACE_VERBOSE") != nullptr;
    return s;
}

struct Tally {
    int points = 0, branches = 0, clean = 0, made_again = 0, diverged_ok = 0, script_acts_inside = 0, skipped = 0;
    std::map<std::string, int> accepted;
    std::vector<std::string> faults;
};

// The plain branch, which presses nothing: the pending steps run out, then
// it reports where it stands and how the game looks (what a press branch's
// way back returns to) and plays the rest.
const char separator = '\x1e';

std::string plain_branch(app::Game& game, ScriptRun& run, const ScriptCase& sc) {
    settle(game);
    const Where w = where_now(game);
    std::ostringstream o;
    o << w.screen << '\n' << w.scene << '\n' << w.open_panel << ' ' << w.options_open << ' ' << w.dialog_shown << ' '
      << w.page << ' ' << w.selected << ' ' << w.muted << separator << look_of(game) << separator;
    if (std::string f = invariant_faults(game); !f.empty()) return o.str() + "fault|once the pending steps ran out: " + f;
    run.set_time_shifted();
    const std::string rest = rest_result(game, run, sc);
    return o.str() + (rest.empty() ? "clean|" : "rest-fails|" + rest);
}

struct Plain {
    Where where;
    std::string look;
    Outcome outcome;
};

Plain parse_plain(const std::string& text) {
    const auto a = text.find(separator), b = text.find(separator, a + 1);
    if (a == std::string::npos || b == std::string::npos) return {{}, "", parse(text)};
    Plain p;
    std::istringstream in(text.substr(0, a));
    std::getline(in, p.where.screen);
    std::getline(in, p.where.scene);
    in >> p.where.open_panel >> p.where.options_open >> p.where.dialog_shown >> p.where.page >> p.where.selected >> p.where.muted;
    p.look = text.substr(a + 1, b - a - 1);
    p.outcome = parse(text.substr(b + 1));
    return p;
}

// One branch point: the plain branch first, then one branch per press.
void branch_point(app::Game& game, ScriptRun& run, const ScriptCase& sc, const std::vector<Press>& chosen, Forks& forks,
                  Tally& tally, const std::string& replay, bool verbose, std::size_t move_from) {
    const Plain plain = parse_plain(Forks::run_now([&] { return plain_branch(game, run, sc); }));
    if (verbose) std::cout << replay << ", no press: " << plain.outcome.kind << " " << plain.outcome.detail << "\n";
    if (plain.outcome.kind == "fault") {
        tally.faults.push_back(replay + ", no press: " + plain.outcome.detail);
        return;
    }
    // The script presses or checks something inside this pending step itself
    // (a second tap inside the strip's move): a press branch's rest cannot
    // hold either, only its invariants are checked.
    const bool script_acts_inside = plain.outcome.kind == "rest-fails";
    const bool puzzle_success = puzzle_success_pending(game.runtime().stage());
    for (const Press& p : chosen) {
        ++tally.branches;
        const std::string name = replay + ", " + p.label;
        forks.start([&, p] { return press_branch(game, run, sc, p, plain.where, plain.look, move_from); },
                    [&tally, name, script_acts_inside, verbose, kind = p.kind, puzzle_success](const std::string& text) {
                        const Outcome o = parse(text);
                        if (verbose) std::cout << name << " [" << kind << "]: " << o.kind << " " << o.detail << "\n";
                        const Accepted* a = accepted_for(kind, o.kind, puzzle_success);
                        if (o.kind == "clean") ++tally.clean;
                        else if (o.kind == "made-again") ++tally.made_again;
                        else if (o.kind == "diverged-ok") ++tally.diverged_ok;
                        else if (o.kind == "skipped") ++tally.skipped;
                        else if (o.kind == "fault") tally.faults.push_back(name + ": " + o.detail);
                        else if (script_acts_inside) ++tally.script_acts_inside;
                        else if (a) ++tally.accepted[a->name];
                        else tally.faults.push_back(name + ": " + o.kind + ": " + o.detail);
                    });
    }
    // Each copy was forked from the game as it stands at this point, so the
    // original may play on while they run.
}

void search(const ScriptCase& sc, const Settings& s) {
    app::Game game;
    ScriptRun run(game, script_lines(sc.path));
    Forks forks(s.jobs);
    std::mt19937 rng(s.seed);
    std::bernoulli_distribution keep(std::min(1.0, std::max(0.0, s.share)));
    Tally tally;
    std::size_t still_after = 0;  // the line after which the game last stood still
    while (!run.done()) {
        run.step();
        if (!pending(game)) {
            still_after = run.line_number();
            if (std::string f = invariant_faults(game); !f.empty()) {
                tally.faults.push_back("line " + std::to_string(run.line_number()) + " of the plain play: " + f);
                break;
            }
            continue;
        }
        run.play_checks();
        if (run.done()) break;
        const std::size_t line = run.line_number();
        ++tally.points;
        std::vector<Press> chosen;
        for (const Press& p : presses_now(game))
            if (keep(rng) && (s.only_line == 0 || static_cast<long>(line) == s.only_line)) chosen.push_back(p);
        if (chosen.empty()) continue;
        const std::string replay = sc.name + std::string(" after line ") + std::to_string(line);
        branch_point(game, run, sc, chosen, forks, tally, replay, s.verbose, still_after + 1);
    }
    forks.wait_all();
    std::cout << sc.name << ": " << tally.points << " branch points, " << tally.branches << " branches: " << tally.clean
              << " undone cleanly, " << tally.made_again << " undone by making the move again, " << tally.diverged_ok << " on another route to the end, " << tally.script_acts_inside
              << " where the script itself acts inside the pending step, " << tally.skipped << " not made";
    for (const auto& [name, n] : tally.accepted) std::cout << ", " << n << " accepted (" << name << ")";
    std::cout << ", " << tally.faults.size() << " faults\n";
    for (const std::string& f : tally.faults)
        ADD_FAILURE() << "RACE_SEED=" << s.seed << " RACE_SCRIPT=" << sc.name << ": " << f;
}

TEST(RaceSearch, EveryScriptStillEndsAfterAnyPressInsideAPendingStep) {
    const Settings s = settings_from_environment();
    std::cout << "race search: seed " << s.seed << ", share " << s.share << "\n";
    for (const ScriptCase& sc : scripts()) {
        if (!s.only_script.empty() && s.only_script != sc.name) continue;
        search(sc, s);
    }
}

}  // namespace
}  // namespace races
