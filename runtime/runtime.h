#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/asset_library.h"
#include "runtime/class_registry.h"
#include "runtime/clip.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tween.h"

namespace rt {

// The stage: the root of the display list.
class Stage : public Clip {
public:
    Stage(double width, double height);
    double width() const { return width_; }
    double height() const { return height_; }

private:
    double width_, height_;
};

// One running game: the stage, the asset library and class registry, virtual
// time, tweens, pointer input and the services. Exactly one exists at a time
// and clip code reaches it through rt::current().
class Runtime {
public:
    Runtime(std::shared_ptr<AssetLibrary> library, Services services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Stage& stage() { return *stage_; }
    const AssetLibrary& library() const { return *library_; }
    ClassRegistry& classes() { return classes_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Services& services() { return services_; }

    // Builds a clip of a symbol (or of a registered class without a symbol):
    // the registered class if there is one, else a plain Clip. Throws
    // AssetError when neither a symbol nor a class has that name. The clip
    // is named before its constructed() hook runs.
    ClipPtr create(const std::string& symbol_or_class, const std::string& instance_name = "");

    // --- pointer input (stage coordinates) ------------------------------
    // The clip that takes a pointer event at the point: the topmost visible
    // picture under it, passed up to the nearest clip that is mouse-enabled
    // and whose ancestors all let their children take the mouse.
    Clip* hit_test(double x, double y);
    void pointer_down(double x, double y);
    void pointer_up(double x, double y);
    void tap(double x, double y) { pointer_down(x, y); pointer_up(x, y); }

    // --- device events, dispatched on the stage -------------------------
    // The Back key; when no handler prevents it, the app's default runs.
    void key_back();
    void activate();
    void deactivate();
    void accelerometer(double x, double y = 0, double z = 0);

    // One display frame: enterFrame listeners, playing timelines, tweens.
    void run_display_frame();
    // Advances virtual time, firing everything due, and drives the network.
    void advance_ms(double ms);

private:
    std::shared_ptr<AssetLibrary> library_;
    Services services_;
    ClassRegistry classes_;
    Scheduler scheduler_;
    Tweens tweens_;
    std::shared_ptr<Stage> stage_;
    std::weak_ptr<Clip> pressed_;
};

// The runtime in force; aborts when none exists.
Runtime& current();
bool has_current();

}  // namespace rt
