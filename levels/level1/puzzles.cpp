// Level 1's seven mini-puzzles. sol1, sol3 and sol5 are the common stepping
// puzzle with their goals; sol2 and sol7 deviate in one step; sol4 (the cup
// game) and sol6 (the flower sorting) have presses of their own.
#include "levels/level1/puzzles.h"

#include <memory>
#include <string>

#include "engine/mini_puzzle.h"
#include "levels/level1/level1.h"
#include "runtime/event.h"

namespace level1 {

namespace {

using K = engine::PuzzleKind;

// class, level, parts (prefix, first, last, states), start delay, success
// delay, hook (freefunN), kind, deviation
const std::vector<engine::PuzzleRow> rows = {
    {"sol1", 1, {{"s", 1, 8, 4}}, 100, 300, 0, K::stepping, ""},
    {"sol2", 1, {{"m", 1, 1, 3}, {"m", 2, 5, 2}, {"m", 6, 6, 3}}, 100, 300, 1, K::stepping,
     "m5 and m6 hidden at the start, shown when m1 steps to frame 3, hidden when m1 wraps to frame 1"},
    {"sol3", 1, {{"l", 1, 3, 4}}, 100, 300, 2, K::stepping, ""},
    {"sol4", 1, {{"m", 1, 3, 4}}, 100, std::nullopt, 0, K::no_goal,
     "no goal test: each cup takes one press, then loses its handler; acts at once"},
    {"sol5", 1, {{"a", 1, 6, 26}}, 100, 300, 0, K::stepping, ""},
    {"sol6", 1, {{"flo", 1, 3, 1}}, 100, std::nullopt, 0, K::sorting,
     "sorting puzzle with a selection look; success acts at once, no scene change"},
    {"sol7", 1, {{"s", 1, 6, 8}}, 100, 300, 3, K::stepping,
     "part 5 pressed on frame 1 jumps to frame 4 while a level flag is unset"},
};

const engine::PuzzleRow& row_of(const std::string& class_name) { return engine::find_puzzle_row(rows, class_name); }

// The chest's levers and switches: m5 and m6 show only while lever 1 stands
// on its frame 3.
class Sol2 : public engine::MiniPuzzle {
public:
    // One goal frame per part, m1 to m6. m1 has to stand on frame 3, the frame on which m5 and m6
    // are shown, and open[24] must be set as well.
    Sol2()
        : MiniPuzzle(row_of("sol2"),
                     engine::goal<level1>(
                         {3, 2, 2, 2, 2, 3}, [](level1& l) { return l.open[24]; }, {&level1::open, 2}, "zoom14")) {}

    // Hiding comes after the common start, so it has the last word on whether m5 and m6 show.
    void startfun() override {
        MiniPuzzle::startfun();
        show_last_two(false);
    }

protected:
    // from is the frame the part has just left. m1 going from 2 to 3 shows the pair; its next
    // step, 3 to 1, fails the first test and hides them. A step of m6 can only show them, and only
    // while m1 is on frame 3.
    void after_step(const std::string&, int number, int from, int) override {
        if ((number == 1 || number == 6) && from != 3 && part("m", 1).current_frame() == 3) show_last_two(true);
        if (number == 1 && from == 3) show_last_two(false);
    }

private:
    // Only visibility changes; m5 and m6 keep their frames while hidden.
    void show_last_two(bool shown) {
        part("m", 5).visible = shown;
        part("m", 6).visible = shown;
    }
};

// The door code: wheel 5 skips from 1 to 4 until the cookbook's last page was read.
class Sol7 : public engine::MiniPuzzle {
public:
    Sol7()
        : MiniPuzzle(row_of("sol7"),
                     engine::goal<level1>(
                         {3, 6, 5, 3, 2, 1}, [](level1& l) { return l.open[20]; }, {&level1::open, 35}, "zoom32")) {}

protected:
    // While open[20] is unset, the jump from 1 to 4 passes over frame 2, where the goal wants
    // wheel 5. Once the flag is set, or if there is no level, the common step applies.
    int stepped_frame(const std::string& prefix, int number, int frame, int states) override {
        if (number == 5 && frame == 1) {
            engine::Level* l = level();
            if (l && !engine::as<level1>(*l).open[20]) return 4;
        }
        return MiniPuzzle::stepped_frame(prefix, number, frame, states);
    }
};

// The cup game: each cup takes one press; the third cup pressed holds the prize.
class Sol4 : public engine::MiniPuzzle {
public:
    Sol4() : MiniPuzzle(row_of("sol4"), {}) {}

    // h counts different cups, since a press removes that cup's listener. With the order m3, m1,
    // m2, the first two go to frame 2, then m2 goes to frame 3, open[29] is set and toyc becomes
    // 2. Once open[29] is set, a press does nothing.
    void click_fun(rt::Event& e) override {
        engine::Level* l = level();
        if (!l || engine::as<level1>(*l).open[29]) return;
        level1& level = engine::as<level1>(*l);
        rt::Clip& cup = *e.current_target;
        ++h;
        cup.button_mode = false;
        cup.remove_listener(rt::events::mouse_down, this, row().press_name);
        if (h <= 2) {
            cup.goto_and_stop(2);
            return;
        }
        level.open[29] = true;
        level.toyc = engine::Level::number_after(cup.name(), 1);
        cup.goto_and_stop(3);
        level.interstitial();
    }

    int h = 0;  // cups pressed
};

// The flower sorting: a press on a flower selects it (glow), a press on a
// pot's control moves the selected flower into that pot.
class Sol6 : public engine::MiniPuzzle {
public:
    Sol6() : MiniPuzzle(row_of("sol6"), {}) {}

    int st1 = 0;  // the selected flower
    int st2 = 0;  // the chosen pot

    // The common start is not called; the listeners are added here, under the two names solve()
    // later removes them by. Each pot has clips for all nine flowers, and the visible ones are
    // those standing in it.
    void startfun() override {
        for (int p = 1; p <= 3; ++p) {
            for (int n = 1; n <= 9; ++n) {
                rt::Clip& f = flower(p, n);
                f.button_mode = true;
                f.add_listener(rt::events::mouse_down, this, "click_fun", [this](rt::Event& e) { click_fun(e); });
            }
            rt::Clip& c = control(p);
            c.button_mode = true;
            c.add_listener(rt::events::mouse_down, this, "click_fun1", [this](rt::Event& e) { click_fun1(e); });
        }
    }

    // Only the flower's number is kept, not its pot, because a move sets that flower in all three
    // pots.
    void click_fun(rt::Event& e) override {
        rt::Clip& pressed = *e.current_target;
        st1 = engine::Level::number_after(pressed.name(), 1);
        for (int p = 1; p <= 3; ++p)
            for (int n = 1; n <= 9; ++n) flower(p, n).glow.reset();
        pressed.glow = rt::Glow{0xFFFFFF, 4};
    }

    void click_fun1(rt::Event& e) {
        engine::Level* l = level();
        if (!l) return;
        level1& level = engine::as<level1>(*l);
        // Once a pot is solved, the chosen pot no longer changes.
        if (!level.open.any(26, 28)) st2 = engine::Level::number_after(e.current_target->name(), 2);
        if (st1 < 1) return;
        if (st2 >= 1 && st2 <= 3) {
            // Shows the flower in the chosen pot, hides it in the other two and keeps the level's
            // flags in step. With st1 4 and st2 2, f4 is visible in flo2 only, ll[4] is true, and
            // l[4] and lll[4] are false. The level's looks draw the pots from these flags.
            engine::Flags* in_pot[] = {&level.l, &level.ll, &level.lll};
            for (int p = 1; p <= 3; ++p) {
                flower(p, st1).visible = p == st2;
                (*in_pot[p - 1])[st1] = p == st2;
            }
        }
        st1 = 0;
        // Tested only after a move: if the flowers are in place before open[31] to open[33] are
        // all set, one more move is needed.
        if (sorted() && level.open.all(31, 33)) solve(level);
    }

private:
    rt::Clip& pot(int p) const { return child("flo" + std::to_string(p)); }
    rt::Clip& flower(int p, int n) const { return pot(p).child("f" + std::to_string(n)); }
    rt::Clip& control(int p) const { return pot(p).child("ff" + std::to_string(p)); }

    // The wanted numbers cover 1 to 9 once each, and a moved flower is visible in one pot only, so
    // no pot needs a test for flowers that don't belong.
    bool sorted() const {
        const int wanted[3][3] = {{1, 4, 8}, {3, 5, 9}, {2, 6, 7}};
        for (int p = 1; p <= 3; ++p)
            for (int n : wanted[p - 1])
                if (!flower(p, n).visible) return false;
        return true;
    }

    // st2 is the pot of the last move, and it alone gets the solved look and a flag: pot 2 shows
    // zss12 and sets open[27]. The listeners go from all three pots.
    void solve(level1& level) {
        if (st2 >= 1 && st2 <= 3) {
            level.child("zss1" + std::to_string(st2)).visible = true;
            control(st2).visible = false;
            pot(st2).child("thing23").visible = true;
            level.open[25 + st2] = true;
        }
        for (int p = 1; p <= 3; ++p) {
            for (int n = 1; n <= 9; ++n) {
                flower(p, n).button_mode = false;
                flower(p, n).remove_listener(rt::events::mouse_down, this, "click_fun");
            }
            control(p).button_mode = false;
            control(p).remove_listener(rt::events::mouse_down, this, "click_fun1");
        }
        level.interstitial();
    }
};

// Each call of the factory builds a new object, so h, st1 and st2 start at 0.
template <class P>
void add(rt::ClassRegistry& classes, const char* name) {
    classes.add(name, [] { return std::make_shared<P>(); });
}

}  // namespace

const std::vector<engine::PuzzleRow>& puzzle_rows() { return rows; }

void register_puzzles(rt::ClassRegistry& classes) {
    // Eight goal frames for s1 to s8, each within the row's 4 states; the empty second argument
    // means no further condition.
    engine::register_puzzle(classes, row_of("sol1"),
                            engine::goal<level1>({3, 2, 4, 4, 3, 4, 3, 2}, {}, {&level1::open, 1}, "zoom2"));
    add<Sol2>(classes, "sol2");
    engine::register_puzzle(classes, row_of("sol3"),
                            engine::goal<level1>(
                                {3, 3, 4}, [](level1& l) { return l.th.all(15, 17); }, {&level1::open, 3}, "zoom25"));
    add<Sol4>(classes, "sol4");
    engine::register_puzzle(
        classes, row_of("sol5"),
        engine::goal<level1>(
            {20, 8, 1, 14, 11, 19}, [](level1& l) { return l.open[30]; }, {&level1::open, 22}, "zoom28"));
    add<Sol6>(classes, "sol6");
    add<Sol7>(classes, "sol7");
}

}  // namespace level1
