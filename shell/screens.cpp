// Entry scripts of the main timeline's screens and their buttons.

#include "runtime/runtime.h"
#include "shell/mainclass.h"
#include "shell/rating_texts.h"
#include "shell/time_text.h"

namespace shell {

// Frame 1. The constructor's hiding of stopPanel is done here, the first
// moment the timeline's children exist.
void Mainclass::enter_preloader() {
    stop();
    child("stopPanel").visible = false;
}

// Frame 3, "playPage".
void Mainclass::enter_title() {
    stop();
    child("stopPanel").visible = false;
    mainAdCallFun();
    listen(child("play_btn"), rt::events::mouse_down, "playfun", &Mainclass::playfun);
    stop_all_sounds();
    if (!pauseSoundVar) start_music();
    listen(*this, rt::events::activate, "onActivate", &Mainclass::onActivate);
    listen(*this, rt::events::deactivate, "onDeactivate", &Mainclass::onDeactivate);
    listen(child("Rate_mc"), rt::events::click, "ratefun2", &Mainclass::ratefun2);
}

// Frame 4, "levelpage".
void Mainclass::enter_level_select() {
    stop();
    listen(child("more_btn"), rt::events::click, "decorefun", &Mainclass::decorefun);
    place_level_strip();
    Clip& next = child("nextlevel");
    Clip& prev = child("prevlevel");
    next.button_mode = true;
    prev.button_mode = true;
    listen(next, rt::events::mouse_down, "nextfunction", &Mainclass::nextfunction);
    listen(prev, rt::events::mouse_down, "prevlevelfun", &Mainclass::prevlevelfun);

    Clip& strip = child("coml").child("comlevel");
    for (int s = 1; s <= selectCnt; ++s) {
        Clip& button = strip.child("levl" + std::to_string(s));
        button.goto_and_stop(2);
        button.button_mode = true;
        listen(button, rt::events::mouse_down, "levelSelected", &Mainclass::levelSelected);
    }
}

// Frame 5, "addlevel".
void Mainclass::enter_game_screen() {
    stop();
    rt::current().scheduler().set_timeout(10, [this] { startFunc(); });
    child("stopPanel").visible = false;
    child("ophide").visible = false;
    Clip& options = child("options");
    options.visible = true;
    options.button_mode = true;
    listen(options, rt::events::click, "optionsFunc", &Mainclass::optionsFunc);
}

// Frame 6, "escapepage".
void Mainclass::enter_escape_page() {
    stop();
    // A level can end while the options panel is open: it was opened in the
    // moment between the last move and the level-end sequence. The panel
    // stands on the game screen only, but its blocker stands on every screen
    // and would take this page's presses, so it goes and the panel counts as
    // closed. The level's clock stays stopped: opening the panel stopped it
    // and the win's score method stopped it again.
    if (options_open_) {
        options_open_ = false;
        child("stopPanel").visible = false;
    }
    listen(child("nextbtnn"), rt::events::mouse_down, "nextfunc", &Mainclass::nextfunc);
    child("levelscore_txt").set_text(std::to_string(gameScore(lev)));
    listen(child("Rate_mc"), rt::events::click, "ratefun2", &Mainclass::ratefun2);
    listen(child("more_btn"), rt::events::click, "decorefun", &Mainclass::decorefun);
}

// Frame 7, the totals page (no path of the game leads here).
void Mainclass::enter_totals_page() {
    stop();
    totalScrCalculation();
    mint = two_digit_text(overallTime / 60);
    secTotal = two_digit_text(overallTime % 60);
    child("totaltime_mc").set_text(*mint + ":" + *secTotal);
    totalscr_mc = overallScore;
    child("totalscore_mc").set_text(std::to_string(totalscr_mc));
    listen(child("Again_btn"), rt::events::mouse_down, "againfunc", &Mainclass::againfunc);
    removeEventFun();
    listen(child("Rate_mc"), rt::events::click, "ratefun2", &Mainclass::ratefun2);
    listen(child("more_btn"), rt::events::click, "decorefun", &Mainclass::decorefun);
}

void Mainclass::playfun(rt::Event&) { goto_and_stop("levelpage"); }

// "levl7" gives 7, "levl12" gives 12.
void Mainclass::levelSelected(rt::Event& e) {
    lev = std::stoi(e.current_target->name().substr(4));
    goto_and_stop("addlevel");
}

void Mainclass::nextfunc(rt::Event&) { goto_and_stop("levelpage"); }

void Mainclass::againfunc(rt::Event&) {
    final_refresh();
    goto_and_stop("playPage");
}

void Mainclass::removeEventFun() {
    remove_listener(rt::events::activate, this, "onActivate");
    remove_listener(rt::events::deactivate, this, "onDeactivate");
    rt::RatingService& rating = *rt::current().services().rating;
    if (!rating.rated()) rating.show(rating_texts::title, rating_texts::prompt_message);
}

}  // namespace shell
