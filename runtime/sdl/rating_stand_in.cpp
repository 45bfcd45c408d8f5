/*
 * Puts a prompt over the stage and turns its three buttons into logged actions. create supplies
 * the button texts and show the title and message; both also zero the remembered stage size, so
 * the next draw or press rebuilds the panel and the buttons. The button callbacks lead to
 * rate_now, ask_later or never_ask, which hide the prompt. Two of them also write the rated flag
 * to the store, where the constructor of a later run reads it back.
 */
#include "runtime/sdl/rating_stand_in.h"

namespace rt::sdl {

namespace {
constexpr double panel_w = 600, panel_h = 280;
constexpr double button_w = 170, button_h = 48, button_gap = 20;
}  // namespace

RatingStandIn::RatingStandIn(std::shared_ptr<StoreService> store, std::shared_ptr<BrowserService> browser,
                             std::string store_page, std::ostream& log)
    : store_(std::move(store)), browser_(std::move(browser)), store_page_(std::move(store_page)), log_(log) {
    // A missing key or a value that is not a boolean counts as not rated.
    auto value = store_->open(store_name).read(rated_key);
    rated_ = value && value->is_boolean() && value->get<bool>();
}

void RatingStandIn::create(const RatingTexts& texts, int days, int launches, int remind_days) {
    texts_ = texts;
    // A size of 0 by 0 matches no real stage, so the next lay_out cannot return early and keep the
    // old texts.
    laid_out_w_ = laid_out_h_ = 0;
    log_ << "rating create \"" << texts.first << "\" \"" << texts.title << "\" \"" << texts.message << "\" \""
         << texts.rate << "\" \"" << texts.later << "\" \"" << texts.never << "\" " << days << " " << launches << " "
         << remind_days << "\n";
}

void RatingStandIn::on_app_activated() { log_ << "rating on_app_activated\n"; }

void RatingStandIn::show(const std::string& title, const std::string& message) {
    title_ = title;
    message_ = message;
    showing_ = true;
    laid_out_w_ = laid_out_h_ = 0;  // the buttons take the texts of the latest create
    log_ << "rating show \"" << title << "\" \"" << message << "\"\n";
}

void RatingStandIn::lay_out(double stage_w, double stage_h) {
    // Laid out again only when something changed, so a press survives the frames before its release.
    if (stage_w == laid_out_w_ && stage_h == laid_out_h_) return;
    laid_out_w_ = stage_w;
    laid_out_h_ = stage_h;
    panel_ = Rect{(stage_w - panel_w) / 2, (stage_h - panel_h) / 2, panel_w, panel_h};
    double row_w = 3 * button_w + 2 * button_gap;
    // The row is 3 * 170 + 2 * 20 = 550 wide, which leaves 25 on either side of the 600 panel. On
    // an 800 by 600 stage the panel starts at (100, 160) and the first button at (125, 368).
    double x = panel_.x + (panel_w - row_w) / 2, y = panel_.y + panel_h - button_h - 24;
    auto at = [&](int i) { return Rect{x + i * (button_w + button_gap), y, button_w, button_h}; };
    // The callbacks hold this, so the object has to stay at its address once the buttons are laid
    // out.
    buttons_.set({
        {at(0), texts_.rate, [this] { rate_now(); }},
        {at(1), texts_.later, [this] { ask_later(); }},
        {at(2), texts_.never, [this] { never_ask(); }},
    });
}

void RatingStandIn::remember_rated() {
    // Set before the store is touched, so rated() is true for the rest of this run even when the
    // flush fails.
    rated_ = true;
    KeyValueStore& kv = store_->open(store_name);
    kv.write(rated_key, true);
    if (!kv.flush()) log_ << "rating: could not save that the app was rated\n";
}

void RatingStandIn::close() { showing_ = false; }

void RatingStandIn::rate_now() {
    log_ << "rating button \"" << texts_.rate << "\"\n";
    close();
    remember_rated();
    browser_->open(store_page_);
}

void RatingStandIn::ask_later() {
    log_ << "rating button \"" << texts_.later << "\"\n";
    close();
}

void RatingStandIn::never_ask() {
    log_ << "rating button \"" << texts_.never << "\"\n";
    close();
    remember_rated();
}

void RatingStandIn::draw(Painter& painter, double stage_w, double stage_h) {
    lay_out(stage_w, stage_h);
    // Dims the whole stage, in keeping with covers, which claims every point while the prompt
    // shows.
    painter.fill(Rect{0, 0, stage_w, stage_h}, 0x000000, 0.5);
    painter.fill(panel_, 0xf4f4f4, 1);
    painter.outline(panel_, 0x404040, 1, 2);
    painter.text_centred(title_, Rect{panel_.x, panel_.y + 20, panel_.w, 50}, 26, 0x202020, 1);
    painter.text_centred(message_, Rect{panel_.x, panel_.y + 90, panel_.w, 60}, 18, 0x303030, 1);
    buttons_.draw(painter, 0x3060c0, 0xffffff);
}

void RatingStandIn::add_look(LookHash& hash) const {
    hash.add(title_).add(message_).add(texts_.rate).add(texts_.later).add(texts_.never);
}

void RatingStandIn::press(double x, double y, double stage_w, double stage_h) {
    lay_out(stage_w, stage_h);
    buttons_.press(x, y);
}

// Does not lay out again: new buttons at this point could lose the press that the release belongs
// to.
void RatingStandIn::release(double x, double y, double, double) { buttons_.release(x, y); }

// The buttons keep their rectangles after close, so showing_ has to be tested as well.
bool RatingStandIn::over_button(double x, double y, double, double) const { return showing_ && buttons_.at(x, y) >= 0; }

}  // namespace rt::sdl
