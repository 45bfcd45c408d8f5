/*
 * Drives a level through its timeline: the frame scripts set up each scene on entry, the hub's
 * entry starts the level after a delay, and the end sequence hands over to the shell. Scene
 * entries and Back share backarray: entering a scene with a parent pushes that parent, and Back
 * pops it and goes there. The start routine runs again after every hub entry, while gamestart
 * confines the slot reset and item listeners to the first run. Handlers find their table rows
 * through the numbers in clip names.
 */
#include "engine/level.h"

#include <cctype>
#include <stdexcept>

#include "runtime/runtime.h"

namespace engine {

Level::Level(const Settings& settings) : settings_(settings) {}

Level::~Level() = default;

void Level::constructed() {
    // Each script keeps the row's index and looks the row up when it runs, so scenes must be
    // filled before this point and keep its order afterwards. A row added later gets no script.
    for (std::size_t i = 0; i < scenes.size(); ++i)
        add_frame_script(scenes[i].frame, [this, i] { run_scene_entry(scenes[i]); });
}

// Reads digits from position `cut` up to the first other character: with cut 3, "hit12" gives 12
// and "hit7_a" gives 7. A name with no digit there gives 0, so callers count from 1.
int Level::number_after(const std::string& name, std::size_t cut) {
    if (name.size() <= cut) return 0;
    int n = 0;
    for (std::size_t i = cut; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        n = n * 10 + (name[i] - '0');
        // Ends the loop long before int can overflow; the largest possible result is 10000009.
        if (n > 1000000) break;
    }
    return n;
}

ShellLink& Level::shell() const {
    // A level taken off the screen (the shell left its game screen) still
    // reaches the shell on the stage.
    ShellLink* s = find_shell(*this);
    if (!s) s = find_shell_on_stage();
    if (!s) throw std::logic_error(class_name() + " is not inside a shell");
    return *s;
}

// --- scenes ------------------------------------------------------------------

void Level::run_scene_entry(const SceneEntry& scene) {
    if (scene.parent.empty()) {
        stop();
        currentbg(scene.label);
        // The timer holds only a weak reference, so a pending start does not keep a discarded
        // level alive.
        std::weak_ptr<Clip> weak = weak_from_this();
        rt::current().scheduler().set_timeout(settings_.start_delay_ms, [weak] {
            // A level that has left the screen in the meantime is not armed.
            auto self = weak.lock();
            if (self && self->on_stage()) static_cast<Level&>(*self).startGame();
        });
        hub_wiring();
    } else {
        currentbg(scene.label);
        backarray.push_back(scene.parent);
    }
    arm_scene(scene);
}

void Level::hub_wiring() {
    child("back_btn").add_listener(rt::events::mouse_down, this, "backfun", [this](rt::Event& e) { backfun(e); });
    child("next_inv").add_listener(rt::events::mouse_down, this, "movenext_inv", [this](rt::Event& e) { movenext_inv(e); });
    child("prev_inv").add_listener(rt::events::mouse_down, this, "moveprev_inv", [this](rt::Event& e) { moveprev_inv(e); });
    for (int n = 1; n <= settings_.hub_links; ++n) {
        Clip& link = child("hit" + std::to_string(n));
        if (settings_.zoom_buttons) {
            link.mouse_enabled = true;
            link.mouse_children = true;
        }
        link.button_mode = true;
        link.add_listener(rt::events::mouse_down, this, "hitfun", [this](rt::Event& e) { hitfun(e); });
    }
}

// The test is on the label "bg1", not on the empty parent that marks the hub in run_scene_entry,
// so a hub with another label would show the button.
void Level::currentbg(const std::string& label) { child("back_btn").visible = label != "bg1"; }

void Level::goto_scene(const std::string& label) { goto_and_stop(label); }

void Level::hitfun(rt::Event& e) {
    // "hit4" leads to bg1array[4]. Entry 0 is never used, because 0 also means that the name held
    // no number.
    int n = number_after(e.current_target->name(), 3);
    if (n >= 1 && n < static_cast<int>(bg1array.size())) goto_scene(bg1array[n]);
}

void Level::backfun(rt::Event&) {
    // The guard must name a real flag, since reading it goes through its family pointer. An empty
    // `when` counts as met, so the grant then comes with the first Back press.
    if (back_grant && back_grant->when.all_set() && !*back_grant->guard) {
        *back_grant->guard = true;
        add_item(back_grant->item);
        refresh_page_watch_arrows();
    }
    if (!backarray.empty()) {
        std::string label = backarray.back();
        // Popped before the jump, because the target's entry script may push its own parent;
        // popping afterwards would remove that one.
        backarray.pop_back();
        goto_scene(label);
    }
}

void Level::zsssfun(int number) {
    // The first row with the number wins; an unknown number leaves the scene as it is.
    for (const auto& z : zoom_buttons)
        if (z.number == number) return goto_scene(z.target);
}

void Level::arm_zoom(const std::string& button) {
    for (const auto& z : zoom_buttons) {
        if (z.button != button) continue;
        Clip& c = child(button);
        c.button_mode = true;
        int number = z.number;
        c.add_listener(rt::events::click, this, "zsssfun" + std::to_string(number), [this, number](rt::Event&) { zsssfun(number); });
        // hidden_by is tested for a family first, as an empty Flag must not be dereferenced.
        if (z.hidden_by && *z.hidden_by) c.visible = false;
        return;
    }
    throw std::logic_error("no zoom button '" + button + "' in " + class_name() + "'s table");
}

void Level::on_press(Clip& target, const std::string& handler_name, std::function<void(rt::Event&)> fn) {
    target.button_mode = true;
    target.add_listener(rt::events::mouse_down, this, handler_name, std::move(fn));
}

// --- level start ---------------------------------------------------------------

void Level::startGame() {
    // The routine runs a moment after the hub's entry; a panel opened in that
    // moment keeps its blocker and the cover over the options button, which
    // its close steps hide.
    if (!panelvar1) {
        if (settings_.blocker_hidden_every_run) show_blocker(false);
        shell().ophide().visible = false;
    }
    // Runs before first_start, so on the first run gamestart is still false and the slots are yet
    // to be cleared: an item added here would lose its slot.
    if (on_start) on_start();
    if (!gamestart) first_start();
}

void Level::first_start() {
    shell().start_level_clock(settings_.level);
    if (!settings_.blocker_hidden_every_run) show_blocker(false);
    child(names().next_blocker).visible = true;
    child(names().prev_blocker).visible = true;
    if (settings_.arrow_alpha_at_start) {
        child("next_inv").alpha = *settings_.arrow_alpha_at_start;
        child("prev_inv").alpha = *settings_.arrow_alpha_at_start;
    }
    gamestart = true;
    dummy = nullptr;
    for (int i = 1; i <= settings_.slots; ++i) {
        Clip& marker = slot_marker(i);
        // Records the markers' positions at first start; move_marker later changes the marker
        // clips, not these arrays. The slot arrays have 31 elements with index 0 unused, so
        // settings_.slots may be at most 30.
        xpos[i] = marker.x;
        ypos[i] = marker.y;
        slots[i].free = 0;
        slots[i].objectId = 0;
    }
    for (int n = 1; n <= settings_.items_armed; ++n) {
        Clip& it = item(n);
        it.button_mode = true;
        it.tab_enabled = false;
        it.add_listener(rt::events::mouse_down, this, names().select_handler, [this](rt::Event& e) { selectfun(e); });
    }
}

// --- level end ---------------------------------------------------------------

void Level::level_end_sequence(Clip& end_clip) {
    end_clip.stop();
    // Fetched once before the shell's timeline moves, so the closing save still has its shell even
    // if the jump to the escape page takes this level off the stage.
    ShellLink& s = shell();
    s.options().visible = false;
    if (settings_.save_at_end) s.incFunc();
    s.scoreFunc(settings_.level);
    tweeningFunc();
    s.save_after_level_end();
}

void Level::tweeningFunc() { shell().main_timeline().goto_and_stop("escapepage"); }

// --- helpers -------------------------------------------------------------------

void Level::show_blocker(bool shown) { input_blocker().visible = shown; }

rt::Clip& Level::input_blocker() const { return child(names().input_blocker); }

void Level::interstitial() { shell().interAdFun(); }

Level* find_level_of(const rt::Clip& clip) {
    // The search starts at the parent, so a level passed in is not found as its own ancestor;
    // without an enclosing level the result is the current one, which may be null.
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* l = dynamic_cast<Level*>(c)) return l;
    return current_level();
}

Level& level_of(const rt::Clip& clip) {
    if (Level* l = find_level_of(clip)) return *l;
    throw std::logic_error(clip.class_name() + " is not inside a level");
}

}  // namespace engine
