/*
 * Keeps a tree of clips that follow their symbols' timelines. A frame change ends in
 * enter_frame(), which removes and builds timeline children, then runs the frame's script. Before
 * materialize() a frame change is only recorded; going on stage materializes the clip and then
 * sends added_to_stage. Scripts and listeners may change the tree while it is being walked, so the
 * walks that call them use copies, hold clips by a ClipPtr and test the state again afterwards.
 */
#include "runtime/clip.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace rt {

Rect Rect::united(const Rect& o) const {
    // An empty rectangle must not count, or one at 0,0 would stretch the union to the stage
    // origin. {10, 10, 20, 20} with {40, 0, 10, 10} gives {10, 0, 40, 30}.
    if (empty()) return o;
    if (o.empty()) return *this;
    double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Clip::Clip() = default;

Clip::~Clip() {
    // A child held elsewhere can outlive its parent, so its plain back pointer is cleared.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Clip::attach_symbol(const Symbol* symbol, std::string class_name) {
    symbol_ = symbol;
    class_name_ = std::move(class_name);
    if (symbol_ && symbol_->text) text_ = symbol_->text->text;
}

// --- tree ------------------------------------------------------------------

namespace {
// Children added by code stand above every timeline child, in the order added.
constexpr int code_depth_base = 1 << 20;
// One counter serves all clips, so a clip added again goes above its siblings.
int next_code_depth = code_depth_base;
}  // namespace

void Clip::insert_child(const ClipPtr& child) {
    // depth_ must be set beforehand. The search keeps children_ sorted: depth 1 goes between 0 and
    // 2.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child->depth_,
                                [](int d, const ClipPtr& c) { return d < c->depth_; });
    children_.insert(pos, child);
    child->parent_ = this;
}

void Clip::add_child(const ClipPtr& child) {
    if (!child || child.get() == this || child->is_ancestor_of(this)) return;
    ClipPtr keep = child;
    // Detaching comes before placement_index_ is reset, since remove_child needs it to clear the
    // old parent's placed_ entry. An on-stage clip leaves the stage here, so it gets
    // added_to_stage again if the new parent is on stage.
    if (child->parent_) child->parent_->remove_child(child.get());
    child->placement_index_ = -1;
    child->depth_ = ++next_code_depth;
    insert_child(child);
    if (on_stage_) child->set_on_stage(true);
}

void Clip::remove_child(Clip* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ClipPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    ClipPtr keep = *it;
    children_.erase(it);
    // A timeline child's record goes too, so the next frame entry inside its range builds a new
    // one.
    if (keep->placement_index_ >= 0) {
        auto p = placed_.find(keep->placement_index_);
        if (p != placed_.end() && p->second.second == child) placed_.erase(p);
    }
    keep->parent_ = nullptr;
    if (keep->on_stage_) keep->set_on_stage(false);
}

Clip* Clip::find_child(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip& Clip::child(const std::string& name) const {
    if (Clip* c = find_child(name)) return *c;
    std::string owner = symbol_ ? symbol_->name : class_name_;
    throw AssetError("symbol '" + owner + "' (instance '" + name_ + "') has no child '" + name + "' on frame " +
                     std::to_string(frame_));
}

std::vector<std::string> path_steps(const std::string& dotted) {
    std::vector<std::string> steps;
    for (size_t start = 0;;) {
        size_t dot = dotted.find('.', start);
        steps.push_back(dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return steps;
        start = dot + 1;
    }
}

Clip& Clip::descendant(const std::string& dotted) const {
    const Clip* at = this;
    size_t start = 0;
    while (true) {
        size_t dot = dotted.find('.', start);
        at = &at->child(dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return const_cast<Clip&>(*at);
        start = dot + 1;
    }
}

Clip* Clip::find_descendant(const std::string& dotted) const {
    const Clip* at = this;
    for (size_t start = 0; at;) {
        size_t dot = dotted.find('.', start);
        at = at->find_child(dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return const_cast<Clip*>(at);
}

bool Clip::is_ancestor_of(const Clip* other) const {
    for (const Clip* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

void Clip::set_on_stage(bool on) {
    if (on_stage_ == on) return;
    // Set before materialize(), whose enter_frame runs scripts only on stage.
    on_stage_ = on;
    if (!on) {
        for (auto& c : std::vector<ClipPtr>(children_)) c->set_on_stage(false);
        return;
    }
    ClipPtr keep = self();
    if (!materialized_) materialize();
    // Timeline children just built are already on stage and return at once; this reaches the
    // others. A handler may have moved a child or taken this clip off stage, hence both tests.
    for (auto& c : std::vector<ClipPtr>(children_))
        if (c->parent_ == this && on_stage_) c->set_on_stage(true);
    if (on_stage_) dispatch(events::added_to_stage);
}

void Clip::materialize() {
    // Set first, so that a script's goto enters the new frame instead of only recording it.
    materialized_ = true;
    enter_frame(frame_);
}

// --- look ------------------------------------------------------------------

const std::string& Clip::text() const {
    static const std::string none;
    return text_ ? *text_ : none;
}

double Clip::stage_x() const {
    double v = 0;
    for (const Clip* c = this; c; c = c->parent_) v += c->x;
    return v;
}

double Clip::stage_y() const {
    double v = 0;
    for (const Clip* c = this; c; c = c->parent_) v += c->y;
    return v;
}

const Picture* Clip::picture() const { return symbol_ ? symbol_->picture_at(frame_) : nullptr; }

// A hidden clip hides its whole subtree; alpha is not considered.
Rect Clip::visible_bounds() const {
    Rect r;
    if (!visible) return r;
    if (const Picture* p = picture()) r = Rect{stage_x() + p->x, stage_y() + p->y, p->w, p->h};
    for (const auto& c : children_) r = r.united(c->visible_bounds());
    return r;
}

// --- timeline --------------------------------------------------------------

std::string Clip::current_label() const { return symbol_ ? symbol_->label_at(frame_) : std::string(); }

int Clip::frame_of(const std::string& label) const {
    if (symbol_)
        if (auto f = symbol_->frame_of(label)) return *f;
    throw AssetError("symbol '" + (symbol_ ? symbol_->name : class_name_) + "' has no frame label '" + label + "'");
}

void Clip::goto_and_stop(int frame) {
    playing_ = false;
    frame = std::clamp(frame, 1, total_frames());
    // Going to the frame already shown does not run its script again. A frame out of range has
    // been held to the ends: 99 in a ten-frame clip becomes 10.
    if (frame == frame_ && materialized_) return;
    frame_ = frame;
    if (materialized_) enter_frame(frame_);
}

void Clip::goto_and_play(int frame) {
    frame = std::clamp(frame, 1, total_frames());
    // Set before entering, so a stop made by the frame's script stands.
    playing_ = true;
    if (frame == frame_ && materialized_) return;
    frame_ = frame;
    if (materialized_) enter_frame(frame_);
}

void Clip::goto_and_stop(const std::string& label) { goto_and_stop(frame_of(label)); }
void Clip::goto_and_play(const std::string& label) { goto_and_play(frame_of(label)); }

void Clip::next_frame() {
    if (frame_ < total_frames()) goto_and_stop(frame_ + 1);
    else playing_ = false;
}

void Clip::prev_frame() {
    if (frame_ > 1) goto_and_stop(frame_ - 1);
    else playing_ = false;
}

void Clip::advance_playhead() {
    if (!playing_ || total_frames() <= 1) return;
    // The last frame wraps to the first: 9, 10, 1 in a ten-frame clip.
    int next = frame_ == total_frames() ? 1 : frame_ + 1;
    frame_ = next;
    if (materialized_) enter_frame(frame_);
}

void Clip::add_frame_script(int frame, std::function<void()> script) { frame_scripts_[frame] = std::move(script); }

void Clip::add_frame_script(const std::string& label, std::function<void()> script) {
    // The label is resolved now, so the symbol must already be attached.
    add_frame_script(frame_of(label), std::move(script));
}

// Enters `frame`: removes departing timeline children, builds arriving ones,
// then runs this clip's script for the frame. A script that moves this clip
// to another frame meanwhile ends this entry: the newer one has done the work.
void Clip::enter_frame(int frame) {
    ClipPtr keep = self();
    // Each entry takes a new number. If a child built by entry 5 sends this clip to another frame,
    // that becomes entry 6, and entry 5 stops when it sees the number has changed.
    const int entry = ++entry_serial_;
    if (symbol_) {
        const auto& placements = symbol_->children;
        for (size_t i = 0; i < placements.size(); ++i) {
            auto it = placed_.find(static_cast<int>(i));
            if (it == placed_.end()) continue;
            int range = placements[i].range_index(frame, symbol_->frames);
            // With ranges 1-3 and 5-7, going from frame 2 to 3 keeps the child, while 2 to 6
            // changes the index from 0 to 1 and replaces it with a fresh one.
            if (range != it->second.first) remove_child(it->second.second);
        }
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            int range = p.range_index(frame, symbol_->frames);
            if (range < 0 || placed_.count(static_cast<int>(i))) continue;
            ClipPtr c = current().create(p.symbol, p.name);
            c->x = p.x;
            c->y = p.y;
            c->alpha = p.alpha;
            c->visible = p.visible;
            c->placement_index_ = static_cast<int>(i);
            // The placement index is the depth, so stacking follows the symbol's list whatever
            // order children arrive in.
            c->depth_ = static_cast<int>(i);
            insert_child(c);
            placed_[static_cast<int>(i)] = {range, c.get()};
            // The child is entered by hand below, so set_on_stage must not materialize it again.
            // It is already linked and recorded, so a nested entry finds it instead of building a
            // second.
            c->materialized_ = true;
            if (on_stage_) {
                c->on_stage_ = true;
                c->enter_frame(c->frame_);
                if (entry != entry_serial_ || !on_stage_) return;
                c->dispatch(events::added_to_stage);
            } else {
                c->enter_frame(c->frame_);
            }
            if (entry != entry_serial_) return;
        }
    }
    if (!on_stage_) return;
    auto script = frame_scripts_.find(frame);
    if (script != frame_scripts_.end()) {
        auto fn = script->second;  // the script may replace itself
        fn();
    }
}

// --- events ----------------------------------------------------------------

void Clip::add_listener(const std::string& type, const void* owner, const std::string& handler_name, Handler fn) {
    // Type, owner and handler name identify a listener; adding the same one again keeps the first
    // function.
    for (const auto& l : listeners_)
        if (!l->removed && l->type == type && l->owner == owner && l->handler_name == handler_name) return;
    listeners_.push_back(std::make_shared<Listener>(Listener{type, owner, handler_name, std::move(fn)}));
}

void Clip::remove_listener(const std::string& type, const void* owner, const std::string& handler_name) {
    // The mark reaches listeners already gathered by a running dispatch, which erasing alone would
    // not stop.
    for (auto& l : listeners_)
        if (l->type == type && l->owner == owner && l->handler_name == handler_name) l->removed = true;
    std::erase_if(listeners_, [](const auto& l) { return l->removed; });
}

void Clip::remove_listeners_of(const void* owner) {
    for (auto& l : listeners_)
        if (l->owner == owner) l->removed = true;
    std::erase_if(listeners_, [](const auto& l) { return l->removed; });
}

bool Clip::has_listener(const std::string& type) const {
    for (const auto& l : listeners_)
        if (!l->removed && l->type == type) return true;
    return false;
}

void Clip::run_own_listeners(Event& event) {
    // A snapshot: listeners added by a handler wait for the next dispatch, and those removed
    // meanwhile are skipped.
    std::vector<std::shared_ptr<Listener>> matching;
    for (const auto& l : listeners_)
        if (!l->removed && l->type == event.type) matching.push_back(l);
    event.current_target = this;
    for (const auto& l : matching)
        if (!l->removed) l->fn(event);
}

void Clip::dispatch(Event& event) {
    if (!event.target) event.target = this;
    // The route is fixed before any handler runs, and holding the clips keeps them alive if a
    // handler detaches them. Stopping propagation is tested between clips, so the remaining
    // listeners of the same clip still run.
    std::vector<ClipPtr> chain{self()};
    if (event.bubbles)
        for (Clip* p = parent_; p; p = p->parent_) chain.push_back(p->self());
    for (const auto& c : chain) {
        c->run_own_listeners(event);
        if (event.propagation_stopped()) break;
    }
}

void Clip::dispatch(const std::string& type) {
    Event e;
    e.type = type;
    dispatch(e);
}

}  // namespace rt
