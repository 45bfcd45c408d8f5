/*
 * Paints the recorded service's banner and hit-tests it, asking the service each time instead of
 * keeping a copy; both use banner_bounds, so picture and tap area agree.
 */
#include "runtime/sdl/banner_overlay.h"

#include "runtime/banner.h"

namespace rt::sdl {

void draw_banner(Painter& painter, const std::string& unit, double stage_w, double stage_h) {
    Rect b = banner_bounds(stage_w, stage_h);
    painter.fill(b, 0xe8e8e8, 1);
    painter.outline(b, 0x606060, 1, 1);
    painter.text_centred("Advert " + unit, b, 14, 0x303030, 1);
}

void RecordedBanner::draw(Painter& painter, double stage_w, double stage_h) {
    draw_banner(painter, adverts_->banner_unit(), stage_w, stage_h);
}

void RecordedBanner::add_look(LookHash& hash) const { hash.add(adverts_->banner_unit()); }

bool RecordedBanner::covers(double x, double y, double stage_w, double stage_h) const {
    // Without the showing test a banner not yet shown would take taps.
    return showing() && banner_bounds(stage_w, stage_h).contains(x, y);
}

}  // namespace rt::sdl
