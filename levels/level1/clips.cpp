// Level 1's scene clips. Every class here is one pattern with a table of the
// library names it serves; a row gives what sets one name apart.
#include "levels/level1/clips.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/level.h"
#include "engine/shell_link.h"
#include "engine/timed.h"
#include "levels/level1/level1.h"
#include "runtime/event.h"

namespace level1 {

namespace {

std::string str(int n) { return std::to_string(n); }

using FlagFamily = engine::Flags level1::*;

// A clip of level 1 reaches its level through the clips that hold it (the
// level itself, or a panel of it) or, outside them, through the shell's
// current level. Both name the same object while the level is played.
level1& level_of(const rt::Clip& clip) {
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* l = dynamic_cast<level1*>(c)) return *l;
    if (engine::Level* current = engine::current_level()) return engine::as<level1>(*current);
    throw std::logic_error(clip.class_name() + " is not inside level 1");
}

// What a frame script arms or shows.
struct Arm {
    enum Kind { pickup, piece, target } kind;
    const char* child;
};

// The level that holds a clip: its nearest level ancestor, else the shell's
// current level. Only engine members are used through it, so a class that
// arms with it also serves another level's copy of its symbol.
engine::Level& engine_level_of(const rt::Clip& clip) {
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* l = dynamic_cast<engine::Level*>(c)) return *l;
    if (engine::Level* current = engine::current_level()) return *current;
    throw std::logic_error(clip.class_name() + " is not inside a level");
}

// Arms a pick-up, piece or target inside `owner`; a pick-up or piece already
// taken stays hidden.
void arm(rt::Clip& owner, const Arm& a) {
    engine::Level& lv = engine_level_of(owner);
    rt::Clip& c = owner.child(a.child);
    switch (a.kind) {
        case Arm::pickup:
            lv.arm_pickup(c);
            if (lv.th[engine::Level::number_after(a.child, 5)]) c.visible = false;
            break;
        case Arm::piece:
            lv.arm_piece(c);
            if (lv.g[engine::Level::number_after(a.child, 5)]) c.visible = false;
            break;
        case Arm::target: lv.arm_target(c); break;
    }
}

Arm pickup(const char* c) { return {Arm::pickup, c}; }
Arm piece(const char* c) { return {Arm::piece, c}; }
Arm target(const char* c) { return {Arm::target, c}; }

// A button of the clip: the button look and, on click, `fn` once per clip.
void on_click(rt::Clip& clip, const std::string& button, const std::string& handler, std::function<void()> fn) {
    rt::Clip& b = clip.child(button);
    b.button_mode = true;
    b.add_listener(rt::events::click, &clip, handler, [fn = std::move(fn)](rt::Event&) { fn(); });
}

// Registers one pattern class under every class name of its table.
template <class Pattern, class Row>
void register_table(rt::ClassRegistry& classes, const std::vector<Row>& table) {
    for (const Row& r : table) classes.add(r.class_name, [&r] { return std::make_shared<Pattern>(r); });
}

// --- containers the level opens: a look rule moves them to their open frame,
// whose script arms what they hold. ---------------------------------------------

struct ContainerRow {
    const char* class_name;
    int open_frame;
    std::vector<Arm> contents;
};

const std::vector<ContainerRow> containers = {
    {"Symbol8copy3_771", 2, {pickup("thing3")}},  // cup1, opened by sol1; also level 4's cup2
    {"DFQWAQW_392", 2, {pickup("thing4"), pickup("thing5"), pickup("thing6"), pickup("thing7")}},  // cu, sol2
    {"DFGDFG_291", 4, {pickup("thing9")}},        // the lock box, sol5
    {"cbvbcvb_345", 2, {piece("thing18")}},       // the pumpkin, sol3
    {"dgfgd_354", 2, {piece("thing21")}},         // the other piece holder of the library
    {"dd_51", 3, {piece("thing22")}},             // a cup of the cup game, the prize
};

class Container : public rt::Clip {
public:
    explicit Container(const ContainerRow& row) : row_(row) {}
    void constructed() override {
        add_frame_script(1, [this] { stop(); });
        add_frame_script(row_.open_frame, [this] {
            for (const Arm& a : row_.contents) arm(*this, a);
        });
    }

private:
    const ContainerRow& row_;
};

// --- containers opened by their own buttons: each click sets a flag and moves
// on one frame, whose script arms the next button. ------------------------------

struct ButtonStep {
    int frame;
    const char* button;
    int sets_open;  // open flag set by the click, 0: none
    int next;
};

struct ButtonStepsRow {
    const char* class_name;
    std::vector<ButtonStep> steps;
    int last_frame;
    std::vector<Arm> contents;
};

const std::vector<ButtonStepsRow> button_steps = {
    {"ghgh_311", {{1, "zs9", 12, 2}}, 2, {pickup("thing2")}},  // cup4
    {"bnbvn_347",
     {{1, "zs1", 5, 2}, {2, "zs2", 6, 3}, {3, "zs3", 7, 4}, {4, "zs4", 8, 5}, {5, "zs5", 9, 6}, {6, "zs6", 10, 7}},
     7,
     {pickup("thing12")}},  // box
    {"Symbol1copy_490",
     {{1, "zs10", 13, 2}, {2, "zs11", 14, 3}, {3, "zs12", 15, 4}, {4, "zs13", 16, 5}, {5, "zs14", 17, 6}, {6, "zs15", 18, 7}},
     7,
     {pickup("thing14")}},  // panel 2's sewing tin
    {"bvcghdzb_436", {{1, "zs101", 24, 2}, {2, "zs1011", 0, 3}}, 3, {}},  // panel 5's letter
};

class ButtonSteps : public rt::Clip {
public:
    explicit ButtonSteps(const ButtonStepsRow& row) : row_(row) {}
    void constructed() override {
        for (const ButtonStep& s : row_.steps)
            add_frame_script(s.frame, [this, &s] {
                if (s.frame == 1) stop();
                on_click(*this, s.button, s.button, [this, &s] {
                    if (s.sets_open) level_of(*this).open[s.sets_open] = true;
                    goto_and_stop(s.next);
                });
            });
        add_frame_script(row_.last_frame, [this] {
            for (const Arm& a : row_.contents) arm(*this, a);
        });
    }

private:
    const ButtonStepsRow& row_;
};

// --- the glass dome over the cup game and its wide view: frame 2 shows the
// cup game's outcome from the level's flags. ---------------------------------------

struct DomeRow {
    const char* class_name;
    const char* button;  // opens the dome (sets open11); nullptr in the wide view
    const char* cups;    // dotted path prefix of the cups m1..m3
};

const std::vector<DomeRow> domes = {
    {"DFFDG_535", "zs8", "toypuz."},  // cup2 in "zoom26"
    {"DFFDG_421", nullptr, ""},       // its display twin
};

class Dome : public rt::Clip {
public:
    explicit Dome(const DomeRow& row) : row_(row) {}
    void constructed() override {
        add_frame_script(1, [this] {
            stop();
            if (row_.button)
                on_click(*this, row_.button, row_.button, [this] {
                    level_of(*this).open[11] = true;
                    goto_and_stop(2);
                });
        });
        add_frame_script(2, [this] {
            if (row_.button) child("glass").mouse_enabled = false;  // the live dome: taps go to the cups
            level1& lv = level_of(*this);
            if (!lv.open[29]) return;  // the cup game is still to be played
            const std::string cups = row_.cups;
            if (lv.toyc >= 1 && lv.toyc <= 3) descendant(cups + "m" + str(lv.toyc)).goto_and_stop(lv.g[22] ? 4 : 3);
            for (int m = 1; m <= 3; ++m) {
                rt::Clip& cup = descendant(cups + "m" + str(m));
                if (cup.current_frame() == 1) cup.goto_and_stop(2);
            }
        });
    }

private:
    const DomeRow& row_;
};

// --- cans: frame 1 arms the can's target, the use moves it to frame 2, which
// fills it 200 ms later. --------------------------------------------------------------

struct CanRow {
    const char* class_name;
    const char* target;
};

const std::vector<CanRow> cans = {
    {"QWE_363", "hitstobj15"}, {"Symbol6_367", "hitstobj16"}, {"FGH_370", "hitstobj17"},
    {"Symbol7_323", "hitstobj19"}, {"Symbol8_325", "hitstobj20"},
};

class Can : public rt::Clip {
public:
    explicit Can(const CanRow& row) : row_(row) {}
    void constructed() override {
        add_frame_script(1, [this] {
            stop();
            arm(*this, target(row_.target));
        });
        add_frame_script(2, [this] { engine::after(*this, 200, [this] { goto_and_stop(3); }); });
    }

private:
    const CanRow& row_;
};

// --- animated objects and panel contents: a table of frame scripts made of a
// few steps (timed steps, arming, the input blocker, buttons). -----------------------

struct Step {
    enum Kind {
        stop,
        arms,          // arm `what`
        blocker,       // show (on) or hide the input blocker
        next_after,    // go to `frame` after `ms`
        sets_use,      // the level's use flag `n`
        shows_item,    // item `n` shown again, then hidden if use `a` and use `b`
        button_frame,  // click on `name`: open flag `n` (0: none), then to `frame`
        button_scene,  // click on `name`: the level to scene `label`
    } kind;
    Arm what{Arm::pickup, nullptr};
    bool on = false;
    int frame = 0;
    double ms = 0;
    int n = 0, a = 0, b = 0;
    const char* name = nullptr;
    const char* label = nullptr;
};

Step stop_here() { return {Step::stop}; }
Step arms(Arm a) { return {Step::arms, a}; }
Step blocker(bool on) {
    Step s{Step::blocker};
    s.on = on;
    return s;
}
Step to_after(int frame, double ms) {
    Step s{Step::next_after};
    s.frame = frame;
    s.ms = ms;
    return s;
}
Step sets_use(int n) {
    Step s{Step::sets_use};
    s.n = n;
    return s;
}
Step shows_item_unless(int item, int use_a, int use_b) {
    Step s{Step::shows_item};
    s.n = item;
    s.a = use_a;
    s.b = use_b;
    return s;
}
Step button_to(const char* name, int sets_open, int frame) {
    Step s{Step::button_frame};
    s.name = name;
    s.n = sets_open;
    s.frame = frame;
    return s;
}
Step button_to_scene(const char* name, const char* label) {
    Step s{Step::button_scene};
    s.name = name;
    s.label = label;
    return s;
}

struct FrameScript {
    int frame;
    std::vector<Step> steps;
};

struct ScriptedRow {
    const char* class_name;
    std::vector<FrameScript> frames;
};

// Frames first..last each step on to the next after `ms`.
std::vector<FrameScript> run(int first, int last, double ms) {
    std::vector<FrameScript> out;
    for (int f = first; f <= last; ++f) out.push_back({f, {to_after(f + 1, ms)}});
    return out;
}

std::vector<FrameScript> join(std::vector<std::vector<FrameScript>> parts) {
    std::vector<FrameScript> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<ScriptedRow> scripted = {
    // can4: item 14 opens it, item 19 lies inside, item 18 fills it
    {"vbvbn_316", {{1, {stop_here(), arms(target("hitstobj9"))}},
                   {2, {to_after(3, 300)}},
                   {3, {to_after(4, 300)}},
                   {4, {arms(pickup("thing19")), arms(target("hitstobj18"))}},
                   {5, {to_after(6, 200)}}}},
    // the padlock of "zoom27"
    {"DFGDFGcopy_541", {{1, {stop_here(), arms(target("hitstobj3"))}}, {2, {to_after(3, 200)}}, {3, {to_after(4, 200)}}}},
    // the drum
    {"Symbol16copy_350", join({{{1, {stop_here(), arms(target("hitstobj2"))}}, {2, {blocker(true), to_after(3, 200)}}},
                               run(3, 7, 200),
                               {{8, {arms(piece("thing20")), blocker(false)}}}})},
    // the cake
    {"bnbvn_519", join({{{1, {stop_here(), arms(target("hitstobj1"))}}, {2, {blocker(true), to_after(3, 200)}}},
                        run(3, 8, 200),
                        {{9, {blocker(false), arms(piece("thing19")), shows_item_unless(10, 1, 4)}}}})},
    // the fruit basket in "zoom22" and in "zoom34"
    {"fds_372", join({{{1, {stop_here()}}}, run(2, 5, 200),
                      {{6, {arms(pickup("thing13")), button_to_scene("zss61", "zoom34")}}}})},
    {"fds_543", join({{{1, {stop_here()}}}, run(2, 5, 200), {{6, {arms(pickup("thing13"))}}}})},
    // the flower: two waterings play 3 to 5 and return to 2, the third blooms (11 to 13)
    {"bnmbncopy2_431", {{1, {stop_here()}},
                        {2, {stop_here(), arms(target("hitstobj11"))}},
                        {3, {blocker(true), to_after(4, 200)}},
                        {4, {to_after(5, 200)}},
                        {5, {blocker(false), to_after(2, 200)}},
                        {11, {blocker(true), to_after(12, 200)}},
                        {12, {to_after(13, 200)}},
                        {13, {stop_here(), blocker(false), sets_use(12), arms(piece("thing24"))}}}},
    // panel 1's cookbook
    {"Symbol18_485", {{1, {stop_here(), button_to("zs16", 19, 2)}},
                      {2, {stop_here(), arms(target("hitstobj4"))}},
                      {3, {to_after(4, 300)}},
                      {4, {to_after(5, 200)}},
                      {5, {to_after(6, 300)}},
                      {6, {to_after(7, 300)}},
                      {7, {to_after(8, 200)}},
                      {8, {to_after(9, 300)}},
                      {9, {stop_here(), arms(target("hitstobj5")), shows_item_unless(10, 1, 4)}},
                      {10, {stop_here(), arms(target("hitstobj6"))}},
                      {11, {to_after(12, 200)}},
                      {12, {to_after(13, 200)}},
                      {13, {stop_here(), button_to("zs17", 20, 14)}},
                      {14, {stop_here(), button_to("zs171", 0, 15)}}}},
    // panel 4's lid
    {"Symbol2_497", join({{{1, {stop_here()}}}, run(2, 4, 200),
                          {{5, {stop_here(), arms(target("hitstobj8"))}}},
                          run(6, 7, 200), run(8, 10, 400),
                          {{11, {arms(pickup("thing17")), shows_item_unless(19, 6, 8)}}}})},
    // one-frame clips whose only script arms what they hold
    {"aree6_495", {{1, {stop_here(), arms(target("hitstobj7"))}}}},  // panel 4
    {"weq5t_492", {{1, {arms(pickup("thing16"))}}}},                 // panel 3
    {"a4ry_46", {{1, {arms(piece("thing23"))}}}},                    // pot 2 of the sorting puzzle
    {"wrey_546", {{1, {arms(piece("thing23"))}}}},                   // the pot of "zoom35"
};

class Scripted : public rt::Clip {
public:
    explicit Scripted(const ScriptedRow& row) : row_(row) {}
    void constructed() override {
        for (const FrameScript& f : row_.frames)
            add_frame_script(f.frame, [this, &f] {
                for (const Step& s : f.steps) run_step(s);
            });
    }

private:
    void run_step(const Step& s) {
        level1& lv = level_of(*this);
        switch (s.kind) {
            case Step::stop: stop(); break;
            case Step::arms: arm(*this, s.what); break;
            case Step::blocker: lv.show_blocker(s.on); break;
            case Step::next_after: {
                const int frame = s.frame;
                engine::after(*this, s.ms, [this, frame] { goto_and_stop(frame); });
                break;
            }
            case Step::sets_use: lv.use[s.n] = true; break;
            case Step::shows_item: {
                rt::Clip& it = lv.item(s.n);
                it.visible = true;
                if (lv.use[s.a] && lv.use[s.b]) it.visible = false;
                break;
            }
            case Step::button_frame:
                on_click(*this, s.name, s.name, [this, &s] {
                    if (s.n) level_of(*this).open[s.n] = true;
                    goto_and_stop(s.frame);
                });
                break;
            case Step::button_scene:
                on_click(*this, s.name, s.name, [this, &s] { level_of(*this).goto_scene(s.label); });
                break;
        }
    }

    const ScriptedRow& row_;
};

// --- display twins and wide views: the same frames as the live clip, the same
// pick-ups and pieces hidden by the same flags; they arm nothing. ---------------------

struct Hidden {
    int frame;
    const char* child;
    FlagFamily family;
    int n;
};

struct TwinRow {
    const char* class_name;
    std::vector<Hidden> hidden;
};

const std::vector<TwinRow> twins = {
    {"bhj_376", {{2, "thing3", &level1::th, 3}}},         // cup1
    {"awrfey_509", {{2, "thing2", &level1::th, 2}}},      // cup4
    {"bnbvncopy_428", {{9, "thing19", &level1::g, 19}}},  // the cake
    // wide views of the objects that have no twin of their own
    {"level1.view.cu", {{2, "thing4", &level1::th, 4}, {2, "thing5", &level1::th, 5},
                        {2, "thing6", &level1::th, 6}, {2, "thing7", &level1::th, 7}}},
    {"level1.view.lockbox", {{4, "thing9", &level1::th, 9}}},
    {"level1.view.pumpkin", {{2, "thing18", &level1::g, 18}}},
    {"level1.view.box", {{7, "thing12", &level1::th, 12}}},
    {"level1.view.can4", {{4, "thing19", &level1::th, 19}}},
    {"level1.view.fruits", {{6, "thing13", &level1::th, 13}}},
    {"level1.view.drumps", {{8, "thing20", &level1::g, 20}}},
    {"level1.view.flower", {{13, "thing24", &level1::g, 24}}},  // its bunch of flowers leaves with frame 1
};

class Twin : public rt::Clip {
public:
    explicit Twin(const TwinRow& row) : row_(row) {}
    void constructed() override {
        std::vector<int> frames{1};
        for (const Hidden& h : row_.hidden)
            if (std::find(frames.begin(), frames.end(), h.frame) == frames.end()) frames.push_back(h.frame);
        for (int frame : frames)
            add_frame_script(frame, [this, frame] {
                if (frame == 1) stop();
                for (const Hidden& h : row_.hidden)
                    if (h.frame == frame && (level_of(*this).*h.family)[h.n]) child(h.child).visible = false;
            });
    }

private:
    const TwinRow& row_;
};

// --- the pump switches: frame 2 sets the switch's flag. ----------------------------------

struct SwitchRow {
    const char* class_name;
    int sets_open;
};

const std::vector<SwitchRow> switches = {
    {"bnbnmnmbmcopy_505", 31}, {"nmbnmcopy_506", 32}, {"nmbmbmcopy_507", 33},
};

class PumpSwitch : public rt::Clip {
public:
    explicit PumpSwitch(const SwitchRow& row) : row_(row) {}
    void constructed() override {
        add_frame_script(1, [this] { stop(); });
        add_frame_script(2, [this] { level_of(*this).open[row_.sets_open] = true; });
    }

private:
    const SwitchRow& row_;
};

}  // namespace

void register_scene_clips(rt::ClassRegistry& classes) {
    register_table<Container>(classes, containers);
    register_table<ButtonSteps>(classes, button_steps);
    register_table<Dome>(classes, domes);
    register_table<Can>(classes, cans);
    register_table<Scripted>(classes, scripted);
    register_table<Twin>(classes, twins);
    register_table<PumpSwitch>(classes, switches);
}

}  // namespace level1
