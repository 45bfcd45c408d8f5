#pragma once

#include <string>

#include "engine/flags.h"
#include "engine/level.h"
#include "runtime/clip.h"
#include "runtime/event.h"

namespace level4 {

// Level 4: a holiday living room with 22 close-ups, 21 items, eleven examine
// panels (three of them stepped by tilting the device), five candles counted
// on item 20 and four mini-puzzles. The engine gives the mechanics; this
// class fills its tables (scenes, links, panels, rules, hooks), keeps the
// level's progress flags and reads the accelerometer.
class level4 : public engine::Level {
public:
    level4();

    // --- progress flags (th and g are the engine's) ----------------------
    engine::Flags use;   // a use on target N has been made
    engine::Flags open;  // scene-clip and panel steps done, puzzles solved
    engine::Flags fr;    // one-shot guards of the pick-up rules (1-8) and the puzzle hooks (9-11)
    engine::Flags l;     // one-shot guards of the two completion rules
    engine::Flags ll;    // panel 2, 3, 5 is open (the tilt panels)
    double aX = 0;       // last sideways accelerometer reading, in g

    // The tilt rule, run for every accelerometer reading.
    void updateHandler(rt::Event& e);

private:
    void fill_scenes();  // the hub links, zoom buttons, links and entry rows
    void fill_looks();   // the look table
    void fill_panels();
    void fill_use_rules();
    void fill_pickup_rules();
    void fill_hooks();

    // The two completion rules that follow a glass or stand use.
    void completion_rules();
    // Registers the tilt rule for the accelerometer readings (once).
    void listen_to_tilt();
};

}  // namespace level4
