#pragma once

#include <string>

namespace rt {

class Clip;

// Event type names used across the game. Pointer events bubble from the
// target to the stage; the others are dispatched on one clip only.
namespace events {
inline constexpr const char* mouse_down = "mouseDown";
inline constexpr const char* mouse_up = "mouseUp";
inline constexpr const char* click = "click";
inline constexpr const char* enter_frame = "enterFrame";
inline constexpr const char* added_to_stage = "addedToStage";
inline constexpr const char* activate = "activate";
inline constexpr const char* deactivate = "deactivate";
inline constexpr const char* key_down = "keyDown";
inline constexpr const char* accelerometer = "accelerometerUpdate";
}  // namespace events

// Key codes carried by key_down events.
namespace keys {
inline constexpr int back = 0x01000016;
inline constexpr int escape = 27;
}  // namespace keys

struct Event {
    std::string type;
    Clip* target = nullptr;
    Clip* current_target = nullptr;
    bool bubbles = false;
    double stage_x = 0;
    double stage_y = 0;
    int key_code = 0;
    double accel_x = 0, accel_y = 0, accel_z = 0;

    // The platform's default action for this event (leaving the app on the
    // Back key) is skipped once a handler calls this.
    void prevent_default() { default_prevented_ = true; }
    bool default_prevented() const { return default_prevented_; }

    // A handler stops the event from reaching further ancestors.
    void stop_propagation() { propagation_stopped_ = true; }
    bool propagation_stopped() const { return propagation_stopped_; }

private:
    bool default_prevented_ = false;
    bool propagation_stopped_ = false;
};

}  // namespace rt
