#pragma once

#include <memory>
#include <string>

#include "app/game.h"

namespace app {

// Renders the stage, with the overlays the window draws above it, into PNG
// files with the desktop renderer; needs no display. What the renderer sets
// up (the font, the texts) is kept from one shot to the next.
class Screenshots {
public:
    Screenshots();
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    bool write(Game& game, const std::string& path, std::string& error);

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

}  // namespace app
