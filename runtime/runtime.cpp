/*
 * Ties one game together: it builds clips, finds which clip the pointer is on, and sends input and
 * device events through the display list. The constructor registers the runtime as the current one
 * and hands the scheduler run_display_frame, so advance_ms leads back here for each frame due.
 * Event senders work on a snapshot of the stage's clips and recheck each clip on its turn, because
 * handlers may change the tree.
 */
#include "runtime/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
Runtime* current_runtime = nullptr;

// Every on-stage clip in display order, parents before children.
void collect(Clip& c, std::vector<ClipPtr>& out) {
    // Owning pointers keep a clip alive in the snapshot even if a handler drops it from the stage.
    out.push_back(c.self());
    for (const auto& ch : c.children()) collect(*ch, out);
}

// The clip whose own picture is topmost under the point (local coordinates).
Clip* pick(Clip& c, double lx, double ly) {
    // An invisible clip rules out its whole subtree, not just its own picture.
    if (!c.visible) return nullptr;
    const auto& kids = c.children();
    // Later children lie on top, so the search runs backwards and tries a clip's own picture last.
    // The point moves into the child's space: (50, 40) for a child at (30, 10) becomes (20, 30).
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Clip& k = **it;
        if (Clip* h = pick(k, lx - k.x, ly - k.y)) return h;
    }
    if (const Picture* p = c.picture())
        if (Rect{p->x, p->y, p->w, p->h}.contains(lx, ly)) return &c;
    return nullptr;
}
}  // namespace

Runtime& current() {
    if (!current_runtime) {
        std::fputs("no runtime is running\n", stderr);
        std::abort();
    }
    return *current_runtime;
}

bool has_current() { return current_runtime != nullptr; }

Stage::Stage(double width, double height) : width_(width), height_(height) {
    attach_symbol(nullptr, "Stage");
    set_name("stage");
}

Runtime::Runtime(std::shared_ptr<AssetLibrary> library, Services services)
    : library_(std::move(library)),
      services_(std::move(services)),
      scheduler_(library_->stage().fps),
      tweens_(scheduler_) {
    // Set before the stage is built, so clip code running during that construction can already
    // call current().
    current_runtime = this;
    stage_ = std::make_shared<Stage>(library_->stage().width, library_->stage().height);
    stage_->set_on_stage(true);
    scheduler_.set_frame_handler([this] { run_display_frame(); });
}

Runtime::~Runtime() {
    // Clips that outlive the runtime must not reach it from their destructors.
    stage_.reset();
    // A runtime constructed later may have taken over the pointer; its registration must survive
    // this destructor.
    if (current_runtime == this) current_runtime = nullptr;
}

ClipPtr Runtime::create(const std::string& name, const std::string& instance_name) {
    const Symbol* symbol = library_->find(name);
    ClipPtr clip = classes_.make(name);
    if (!clip) {
        if (!symbol) throw AssetError("no symbol or class named '" + name + "'");
        clip = std::make_shared<Clip>();
    }
    // The symbol is null for a class registered without one. The hook runs last because it may
    // rely on both symbol and name.
    clip->attach_symbol(symbol, name);
    clip->set_name(instance_name);
    clip->constructed();
    return clip;
}

Clip* Runtime::hit_test(double x, double y) {
    Clip* hit = pick(*stage_, x, y);
    if (!hit) return stage_.get();
    std::vector<Clip*> path;
    for (Clip* c = hit; c; c = c->parent()) path.push_back(c);
    Clip* target = stage_.get();
    // Walks from the stage down to the hit clip, keeping the deepest enabled clip and stopping at
    // the first that shuts its children out. With stage > panel > button and mouse_children off on
    // the panel, the panel is the target, or the stage if the panel is disabled.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        Clip* c = *it;
        if (c->mouse_enabled) target = c;
        if (!c->mouse_children) break;
    }
    return target;
}

namespace {
void send_pointer(Clip* target, const char* type, double x, double y) {
    Event e;
    e.type = type;
    e.bubbles = true;
    e.stage_x = x;
    e.stage_y = y;
    e.target = target;
    target->dispatch(e);
}
}  // namespace

void Runtime::pointer_down(double x, double y) {
    Clip* target = hit_test(x, y);
    pressed_ = target->self();
    send_pointer(target, events::mouse_down, x, y);
}

void Runtime::pointer_up(double x, double y) {
    Clip* target = hit_test(x, y);
    // Holds the target through the mouse_up handlers, which may remove it, so that the click test
    // below can still use it.
    ClipPtr keep = target->self();
    ClipPtr pressed = pressed_.lock();
    pressed_.reset();
    send_pointer(target, events::mouse_up, x, y);
    if (pressed && pressed.get() == target && target->on_stage()) send_pointer(target, events::click, x, y);
}

namespace {
// Device events reach every clip on the stage that listens for them.
void broadcast(Stage& stage, Event& e) {
    std::vector<ClipPtr> all;
    collect(stage, all);
    for (const auto& c : all) {
        // An earlier handler may have taken this clip off the stage.
        if (!c->on_stage() || !c->has_listener(e.type)) continue;
        e.target = c.get();
        c->dispatch(e);
    }
}
}  // namespace

void Runtime::key_back() {
    Event e;
    e.type = events::key_down;
    e.key_code = keys::back;
    broadcast(*stage_, e);
    // The same event went to every listener, so it is read only after the whole broadcast.
    if (!e.default_prevented() && services_.app) services_.app->back_default();
}

void Runtime::activate() {
    Event e;
    e.type = events::activate;
    broadcast(*stage_, e);
}

void Runtime::deactivate() {
    Event e;
    e.type = events::deactivate;
    broadcast(*stage_, e);
}

void Runtime::accelerometer(double x, double y, double z) {
    Event e;
    e.type = events::accelerometer;
    e.accel_x = x;
    e.accel_y = y;
    e.accel_z = z;
    broadcast(*stage_, e);
}

void Runtime::run_display_frame() {
    if (services_.network) services_.network->poll();
    std::vector<ClipPtr> all;
    // Taken after the network poll, so clips added by it join this frame. Clips added by the
    // listeners below wait for the next one.
    collect(*stage_, all);
    Event e;
    e.type = events::enter_frame;
    for (const auto& c : all) {
        if (!c->on_stage() || !c->has_listener(e.type)) continue;
        e.target = c.get();
        c->dispatch(e);
    }
    // A second pass, so every enterFrame listener has run before any playhead moves.
    for (const auto& c : all)
        if (c->on_stage() && c->is_playing()) c->advance_playhead();
    tweens_.step();
}

void Runtime::advance_ms(double ms) { scheduler_.advance_ms(ms); }

}  // namespace rt
