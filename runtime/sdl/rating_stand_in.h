#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "runtime/sdl/overlay.h"
#include "runtime/services.h"

namespace rt::sdl {

// The rating service of the desktop: a prompt drawn above the stage with the
// title and message it is shown with and the three button texts given when
// it was created. The first button opens the store page and counts as
// rated, the third counts as rated, the second just closes. Rated is kept
// in a store of its own so that it holds across runs. Each call is logged
// as one line starting with "rating".
class RatingStandIn : public RatingService, public Overlay {
public:
    static constexpr const char* store_name = "rating";
    static constexpr const char* rated_key = "rated";

    RatingStandIn(std::shared_ptr<StoreService> store, std::shared_ptr<BrowserService> browser, std::string store_page,
                  std::ostream& log);

    // --- RatingService --------------------------------------------------------
    void create(const RatingTexts& texts, int days, int launches, int remind_days) override;
    void on_app_activated() override;
    bool rated() const override { return rated_; }
    void show(const std::string& title, const std::string& message) override;

    bool prompt_showing() const { return showing_; }
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    // The buttons in their order on screen: rate, later, never.
    const OverlayButtons& buttons() const { return buttons_; }
    // Where the prompt and its buttons stand on a stage of that size.
    void lay_out(double stage_w, double stage_h);

    // --- Overlay --------------------------------------------------------------
    bool showing() const override { return showing_; }
    std::string name() const override { return "the rating prompt"; }
    void draw(Painter& painter, double stage_w, double stage_h) override;
    void add_look(LookHash& hash) const override;
    bool covers(double, double, double, double) const override { return showing_; }
    void press(double x, double y, double stage_w, double stage_h) override;
    void release(double x, double y, double stage_w, double stage_h) override;
    bool over_button(double x, double y, double stage_w, double stage_h) const override;

private:
    void rate_now();
    void never_ask();
    void ask_later();
    void remember_rated();
    void close();

    std::shared_ptr<StoreService> store_;
    std::shared_ptr<BrowserService> browser_;
    std::string store_page_;
    std::ostream& log_;
    RatingTexts texts_;
    bool rated_ = false;
    bool showing_ = false;
    std::string title_, message_;
    Rect panel_;
    double laid_out_w_ = 0, laid_out_h_ = 0;
    OverlayButtons buttons_;
};

}  // namespace rt::sdl
