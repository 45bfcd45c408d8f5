#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/asset_library.h"
#include "runtime/event.h"

namespace rt {

class Clip;

// The steps of a dot-separated path of names: "cup.cu1" is "cup", "cu1".
// An empty step stays in its place (a path "a..b" has three).
std::vector<std::string> path_steps(const std::string& dotted);
using ClipPtr = std::shared_ptr<Clip>;
using Handler = std::function<void(Event&)>;

struct Glow {
    unsigned color = 0xffff00;
    double strength = 1;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    Rect united(const Rect& o) const;
};

// A display-list node with a timeline: the stand-in for an editor-made clip.
//
// A clip built from a symbol shows the symbol's placements on the frame it
// is on. Entering a frame removes the children whose range ends, builds the
// children whose range starts (each runs its frame-1 script), then runs the
// clip's own script for the frame. Frame scripts run only while the clip is
// on the stage; a clip made by code builds and runs nothing until it is
// first added there.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- identity -------------------------------------------------------
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& class_name() const { return class_name_; }
    const Symbol* symbol() const { return symbol_; }
    // Attaches the symbol's timeline; used by the library when it builds a clip.
    void attach_symbol(const Symbol* symbol, std::string class_name);

    // --- tree -----------------------------------------------------------
    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    // Adds on top of the other children; a clip that is already a child moves to the top.
    void add_child(const ClipPtr& child);
    void remove_child(Clip* child);
    // The first direct child with this name, or nullptr.
    Clip* find_child(const std::string& name) const;
    // The first direct child with this name; a missing child is an asset
    // error naming this clip's symbol and the child.
    Clip& child(const std::string& name) const;
    // Descendant by dot-separated path of names ("panel1_mc.close1_mc").
    Clip& descendant(const std::string& dotted) const;
    // The same, or nullptr when a step of the path is missing.
    Clip* find_descendant(const std::string& dotted) const;
    // Clip::child cast to a class; a child of another class is an asset error.
    template <class T>
    T& child_as(const std::string& name) const;
    bool on_stage() const { return on_stage_; }
    bool is_ancestor_of(const Clip* other) const;
    ClipPtr self() { return shared_from_this(); }

    // --- look -----------------------------------------------------------
    double x = 0, y = 0;
    double alpha = 1;
    bool visible = true;
    bool mouse_enabled = true;
    bool mouse_children = true;
    bool button_mode = false;  // shows the hand cursor
    bool tab_enabled = true;
    std::optional<Glow> glow;

    bool is_text_field() const { return text_.has_value(); }
    const std::string& text() const;
    void set_text(std::string t) { text_ = std::move(t); }

    // Stage position of this clip's origin.
    double stage_x() const;
    double stage_y() const;
    // This clip's own picture on its current frame (local coordinates), or nullptr.
    const Picture* picture() const;
    // Bounds of the visible pictures of this clip and its visible
    // descendants, in stage coordinates.
    Rect visible_bounds() const;

    // --- timeline -------------------------------------------------------
    int current_frame() const { return frame_; }
    int total_frames() const { return symbol_ ? symbol_->frames : 1; }
    std::string current_label() const;
    bool is_playing() const { return playing_; }
    void goto_and_stop(int frame);
    void goto_and_stop(const std::string& label);
    void goto_and_play(int frame);
    void goto_and_play(const std::string& label);
    void stop() { playing_ = false; }
    void play() { playing_ = true; }
    void next_frame();
    void prev_frame();
    // Frame a label stands on; an unknown label is an asset error.
    int frame_of(const std::string& label) const;

    // Registers the script of a frame (one per frame; a second replaces it).
    void add_frame_script(int frame, std::function<void()> script);
    void add_frame_script(const std::string& label, std::function<void()> script);

    // --- events ---------------------------------------------------------
    // A listener is identified by event type, owner and handler name:
    // registering the same triple again has no effect.
    void add_listener(const std::string& type, const void* owner, const std::string& handler_name, Handler fn);
    void remove_listener(const std::string& type, const void* owner, const std::string& handler_name);
    void remove_listeners_of(const void* owner);
    bool has_listener(const std::string& type) const;
    // Runs this clip's listeners for the event, then (for bubbling events)
    // its ancestors', with current_target set for each.
    void dispatch(Event& event);
    void dispatch(const std::string& type);

    // Called once after the library has built the clip and named it,
    // before it enters its first frame.
    virtual void constructed() {}

    // --- runtime internals ------------------------------------------------
    // Advances a playing timeline by one display frame.
    void advance_playhead();
    void set_on_stage(bool on);
    int depth() const { return depth_; }

private:
    struct Listener {
        std::string type;
        const void* owner;
        std::string handler_name;
        Handler fn;
        bool removed = false;
    };

    void enter_frame(int frame);
    void materialize();
    void insert_child(const ClipPtr& child);
    void run_own_listeners(Event& event);

    std::string name_;
    std::string class_name_ = "Clip";
    const Symbol* symbol_ = nullptr;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    // Timeline children by placement index: which range each instance belongs to.
    std::map<int, std::pair<int, Clip*>> placed_;
    int placement_index_ = -1;  // index in the parent's symbol, -1 when added by code
    int depth_ = 0;
    int frame_ = 1;
    bool playing_ = false;
    bool on_stage_ = false;
    bool materialized_ = false;
    int entry_serial_ = 0;  // counts frame entries, to notice a nested goto
    std::map<int, std::function<void()>> frame_scripts_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::optional<std::string> text_;
};

template <class T>
T& Clip::child_as(const std::string& name) const {
    Clip& c = child(name);
    auto* t = dynamic_cast<T*>(&c);
    if (!t) throw AssetError("child '" + name + "' of '" + class_name_ + "' is of class '" + c.class_name() + "'");
    return *t;
}

}  // namespace rt
