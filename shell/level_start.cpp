// The level start, 10 ms after each arrival on the game screen.

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

// A local level is a new object of the class "level" + lev every time, so a
// replay starts with no progress. bgClip is set before the object joins the
// stage, because the level's first frame scripts already reach it through
// bgClip. Nothing removes an earlier level from cont_mc.
void Mainclass::startFunc() {
    cancel_remote_download();
    child("ophide").visible = false;
    // The options panel can be opened in the moment before this start; it
    // keeps its blocker until it is closed.
    if (!options_open_) child("stopPanel").visible = false;
    if (is_remote_level(lev)) {
        start_remote_level(lev);
        return;
    }
    child("loader_mc").visible = false;
    const std::string class_name = "level" + std::to_string(lev);
    rt::ClipPtr level = rt::current().create(class_name, class_name);
    bgClip = level;
    child("cont_mc").add_child(level);
}

}  // namespace shell
