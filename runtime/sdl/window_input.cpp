/*
 * Receives SDL events through handle and passes them on: presses go to the router in stage
 * coordinates, while keys, tilt and activation go straight to the runtime. Quit and redraw
 * requests are only noted in flags, which the window loop picks up after the events. Mouse and
 * finger presses are tracked separately, so a release is forwarded only if its own press was. The
 * cursor follows the router's answer, both on mouse motion and when the loop asks for it.
 */
#include "runtime/sdl/window_input.h"

#include <algorithm>

namespace rt::sdl {

WindowInput::WindowInput(Runtime& runtime, PointerRouter& router, SDL_Window* window)
    : runtime_(runtime), router_(router), window_(window) {
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Takes the first accelerometer that opens; when one fails to open, sensor_ stays null and
        // the search goes on.
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    }
}

WindowInput::~WindowInput() {
    // The sensor has to be closed while its subsystem is still running.
    if (sensor_) SDL_SensorClose(sensor_);
    if (SDL_WasInit(SDL_INIT_SENSOR)) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
}

void WindowInput::to_stage(double window_x, double window_y, double& x, double& y) const {
    // Exact fit: each axis is scaled on its own.
    int w = 1, h = 1;
    // Mouse events count in window units, not in pixels of the drawing surface, which differ on
    // high-DPI screens. In a window 800 wide, x = 400 on a stage 640 wide becomes 400 * 640 / 800
    // = 320. The lower limit of 1 avoids a division by zero.
    SDL_GetWindowSize(window_, &w, &h);
    x = window_x * runtime_.stage().width() / std::max(w, 1);
    y = window_y * runtime_.stage().height() / std::max(h, 1);
}

void WindowInput::set_active(bool active) {
    // Several events can report one change, such as a minimized window that also loses the focus;
    // the runtime hears of it once.
    if (active == active_) return;
    active_ = active;
    if (active)
        runtime_.activate();
    else
        runtime_.deactivate();
}

void WindowInput::on_window(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            set_active(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            redraw_ = true;
            set_active(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            set_active(true);
            break;
        default:
            break;
    }
}

void WindowInput::on_key(const SDL_KeyboardEvent& e) {
    // SDL sends further key-downs while a key is held, and one hold must count as one press, above
    // all for Back.
    if (e.repeat) return;
    switch (e.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            runtime_.key_back();
            break;
        case SDLK_LEFT:
            // The keys stand in for a missing sensor only, so they never mix with real readings.
            if (!sensor_) runtime_.accelerometer(-arrow_key_tilt);
            break;
        case SDLK_RIGHT:
            if (!sensor_) runtime_.accelerometer(arrow_key_tilt);
            break;
        default:
            break;
    }
}

void WindowInput::handle(const SDL_Event& event) {
    double x = 0, y = 0;
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            on_window(event.window);
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            set_active(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            set_active(true);
            break;
        case SDL_KEYDOWN:
            on_key(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive below as fingers; SDL's mouse copies of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            to_stage(event.button.x, event.button.y, x, y);
            mouse_down_ = true;
            router_.down(x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
            to_stage(event.button.x, event.button.y, x, y);
            mouse_down_ = false;
            router_.up(x, y);
            break;
        case SDL_FINGERDOWN:
            // One finger at a time plays; others are ignored until it lifts.
            if (finger_down_) break;
            finger_down_ = true;
            finger_ = event.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window, so the stage size alone
            // scales them: 0.25 on a stage 640 wide is 160.
            router_.down(event.tfinger.x * runtime_.stage().width(), event.tfinger.y * runtime_.stage().height());
            break;
        case SDL_FINGERUP:
            // Another finger's lift must not end the press that the tracked finger still holds.
            if (!finger_down_ || event.tfinger.fingerId != finger_) break;
            finger_down_ = false;
            router_.up(event.tfinger.x * runtime_.stage().width(), event.tfinger.y * runtime_.stage().height());
            break;
        case SDL_MOUSEMOTION:
            update_cursor();
            break;
        case SDL_SENSORUPDATE:
            if (sensor_ && event.sensor.which == SDL_SensorGetInstanceID(sensor_)) {
                // SDL reports m/s^2; the game reads multiples of g.
                const float* d = event.sensor.data;
                runtime_.accelerometer(d[0] / SDL_STANDARD_GRAVITY, d[1] / SDL_STANDARD_GRAVITY,
                                       d[2] / SDL_STANDARD_GRAVITY);
            }
            break;
        default:
            break;
    }
}

void WindowInput::update_cursor() {
    // Without mouse focus the pointer is not over this window, so its position would say nothing
    // about the stage.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MOUSE_FOCUS)) return;
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    double x = 0, y = 0;
    to_stage(mx, my, x, y);
    bool hand = router_.hand_cursor(x, y);
    // This runs every frame, so SDL is called only when the look changes. hand_shown_ starts as
    // false, which matches the arrow SDL shows by default.
    if (hand == hand_shown_) return;
    hand_shown_ = hand;
    SDL_SetCursor(hand ? hand_ : arrow_);
}

}  // namespace rt::sdl
