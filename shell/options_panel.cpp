// The options panel of the game screen: close, main menu, level select,
// sound and walkthrough. Opening it stops the clock of level lev; closing it
// starts that clock again.

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {
constexpr double panel_x = 600;
constexpr double panel_open_y = 350;
constexpr double panel_closed_y = -350;
constexpr double panel_seconds = 0.5;

void tween_panel(rt::Clip& panel, double y) {
    rt::TweenTo end;
    end.x = panel_x;
    end.y = y;
    rt::current().tweens().to(panel.self(), panel_seconds, end);
}
}  // namespace

// Every closing: the panel slides out and its blocker goes. While it slides
// out its buttons are still on the screen; they act only while it is open,
// so a late press on "close" cannot start a clock again, "main menu" leave a
// restarted clock running behind the title, nor "sound" mute unseen.
void Mainclass::close_panel_tween() {
    options_open_ = false;
    tween_panel(child("optionsPanel"), panel_closed_y);
}

void Mainclass::optionsFunc(rt::Event&) {
    interAdFun();
    const std::string label = current_label();
    child("stopPanel").visible = true;
    Clip& panel = child("optionsPanel");
    tween_panel(panel, panel_open_y);
    options_open_ = true;

    Clip& close = panel.child("closeOp");
    close.button_mode = true;
    listen(close, rt::events::click, "closeOptionsPanel", &Mainclass::closeOptionsPanel);

    stop_level_clock(lev);

    if (label == "addlevel") {
        Clip& menu = panel.child("menuBtn");
        menu.button_mode = true;
        listen(menu, rt::events::click, "menuFunc", &Mainclass::menuFunc);
    }
    Clip& sound = panel.child("sound");
    sound.button_mode = true;
    listen(sound, rt::events::click, "muteFunc", &Mainclass::muteFunc);
    listen(panel.child("walk_mc"), rt::events::click, "walkFun", &Mainclass::walkFun);
    Clip& level_select = panel.child("levelSelectBtn");
    level_select.button_mode = true;
    listen(level_select, rt::events::click, "optionsLevSel", &Mainclass::optionsLevSel);

    sound.goto_and_stop(soundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel(rt::Event&) {
    if (!options_open_) return;
    options_open_ = false;
    start_level_clock(lev);
    child("stopPanel").visible = false;
    close_panel_tween();
}

// The level's clock stays stopped; the title screen starts the music again
// unless muted.
void Mainclass::menuFunc(rt::Event&) {
    if (!options_open_) return;
    close_panel_tween();
    child("stopPanel").visible = false;
    stop_all_sounds();
    goto_and_stop("playPage");
}

void Mainclass::optionsLevSel(rt::Event&) {
    if (!options_open_) return;
    close_panel_tween();
    child("stopPanel").visible = false;
    goto_and_stop("levelpage");
}

void Mainclass::muteFunc(rt::Event&) {
    if (!options_open_) return;
    Clip& sound = child("optionsPanel").child("sound");
    if (sound.current_frame() == 1) {
        pauseSoundVar = true;
        sound.goto_and_stop(2);
        stop_all_sounds();
        soundVar = true;
    } else {
        pauseSoundVar = false;
        sound.goto_and_stop(1);
        start_music();
        soundVar = false;
    }
}

}  // namespace shell
