#pragma once

#include "runtime/clip.h"

namespace shell {

// The preloader on the main timeline's frame 1. Its count climbs by one per
// display frame up to the loaded percentage; at 100, one second later, the
// shell plays on into the title screen.
class PreloaderClass : public rt::Clip {
public:
    double loadedval = 0;     // the count
    double txtPerct = 0;      // the loaded percentage
    bool loadingVar = false;  // the count has finished

    void constructed() override;
    void loadTick(rt::Event&);
    // Takes the shell on through frame 2 into the title screen.
    void loadCompleteFun();
};

}  // namespace shell
