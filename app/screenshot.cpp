/*
 * Passes each shot's runtime and session to a desktop PNG writer that lives as long as the object.
 */
#include "app/screenshot.h"

#include "runtime/sdl/desktop.h"

namespace app {

struct Screenshots::Writer : rt::sdl::PngWriter {};

Screenshots::Screenshots() : writer_(std::make_unique<Writer>()) {}
// Defined here because unique_ptr needs the complete Writer.
Screenshots::~Screenshots() = default;

bool Screenshots::write(Game& game, const std::string& path, std::string& error) {
    return writer_->write(game.runtime(), path, error, &game.session());
}

}  // namespace app
