// The level-select strip: the page that opens for lev, and the two arrows.

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {

constexpr double strip_y = -24.9;
constexpr double strip_move_seconds = 1;

// Where the strip opens for the level last chosen.
struct StripPage {
    int first_lev, last_lev;
    double x;
    bool next_shown, prev_shown;
};
constexpr StripPage strip_pages[] = {
    {1, 2, 60, false, true},
    {3, 4, -1000, true, true},
    {5, 6, -2000, true, true},
    {7, 8, -3000, true, true},
    {9, 12, -4000, true, true},
    {13, 16, -5000, true, true},
    {17, 18, -6000, true, false},
};

// One arrow step: the strip's x at the tap, where it goes, the arrows after.
struct StripMove {
    double from, to;
    bool next_shown, prev_shown;
};
// prevlevel: toward the higher levels.
constexpr StripMove prevlevel_moves[] = {
    {60, -1000, true, true},
    {-1000, -2000, true, true},
    {-2000, -3000, true, true},
    {-3000, -4000, true, true},
    {-4000, -5000, true, true},
    {-5000, -6000, true, false},
};
// nextlevel: toward level 1.
constexpr StripMove nextlevel_moves[] = {
    {-1000, 60, false, true},
    {-2000, -1000, true, true},
    {-3000, -2000, true, true},
    {-4000, -3000, true, true},
    {-5000, -4000, true, true},
    {-6000, -5000, true, true},
};

}  // namespace

void Mainclass::place_level_strip() {
    for (const StripPage& page : strip_pages) {
        if (lev < page.first_lev || lev > page.last_lev) continue;
        Clip& strip = child("coml").child("comlevel");
        strip.x = page.x;
        strip.y = strip_y;
        child("nextlevel").visible = page.next_shown;
        child("prevlevel").visible = page.prev_shown;
        return;
    }
}

// An arrow acts only while the strip rests exactly on a stop, so a tap
// during the one-second move does nothing.
template <std::size_t N>
static const StripMove* move_from(const StripMove (&moves)[N], double x) {
    for (const StripMove& m : moves)
        if (x == m.from) return &m;
    return nullptr;
}

void Mainclass::move_strip(double to_x, bool next_shown, bool prev_shown) {
    child("nextlevel").visible = next_shown;
    child("prevlevel").visible = prev_shown;
    rt::TweenTo end;
    end.x = to_x;
    end.y = strip_y;
    rt::current().tweens().to(child("coml").child("comlevel").self(), strip_move_seconds, end);
}

void Mainclass::prevlevelfun(rt::Event&) {
    if (const StripMove* m = move_from(prevlevel_moves, child("coml").child("comlevel").x))
        move_strip(m->to, m->next_shown, m->prev_shown);
}

void Mainclass::nextfunction(rt::Event&) {
    if (const StripMove* m = move_from(nextlevel_moves, child("coml").child("comlevel").x))
        move_strip(m->to, m->next_shown, m->prev_shown);
}

}  // namespace shell
