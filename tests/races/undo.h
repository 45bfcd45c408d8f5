#pragma once

// Where the route stands, and the way back to it after a stray press, made
// as a player makes it: "no" on the exit dialog, the options panel's close
// button, the examine panel's close button, the bar's page arrows, Back and
// the links of the scene shown, and the item the player had selected.

#include <string>

#include "app/game.h"

namespace races {

struct Where {
    std::string screen;    // main timeline label
    std::string scene;     // the level's scene label, "" without a level
    int open_panel = 0;    // examine panel open
    bool options_open = false;
    bool dialog_shown = false;
    int page = 0;          // the bar's page shown
    int selected = 0;      // the selected item's number, 0 for none (or one out of the bar's view)
    bool muted = false;
};

Where where_now(app::Game& game);
std::string describe(const Where& w);

// Presses until the game stands at `to` again; "" when it does, else what
// could not be undone.
std::string undo_to(app::Game& game, const Where& to);

// The visible display tree, one clip a line (path, class, frame, place,
// alpha, text): two states that look alike to the player give the same text.
std::string look_of(app::Game& game);
// The first line in which two looks differ, "" when they are the same.
std::string first_difference(const std::string& a, const std::string& b);

}  // namespace races
