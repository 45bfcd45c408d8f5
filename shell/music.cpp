// The looping music and its answer to the app leaving and regaining the foreground.

#include <limits>

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {
// The largest repeat count the sound service takes: in effect without end.
constexpr int music_loops = std::numeric_limits<int>::max();
}  // namespace

void Mainclass::start_music() { bgSoundChannel = rt::current().services().sound->play(bgmObj, music_loops); }

void Mainclass::stop_all_sounds() { rt::current().services().sound->stop_all(); }

void Mainclass::onDeactivate(rt::Event&) { stop_all_sounds(); }

void Mainclass::onActivate(rt::Event&) {
    if (!pauseSoundVar) start_music();
}

}  // namespace shell
