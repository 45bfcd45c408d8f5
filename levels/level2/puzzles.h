#pragma once

#include <vector>

#include "engine/mini_puzzle.h"
#include "runtime/class_registry.h"

namespace level2 {

// The rows of level 2's mini-puzzles soll1 to soll5: the engine's common pattern's
// values and what sets each apart.
const std::vector<engine::PuzzleRow>& puzzle_rows();

// The 16-tile swap puzzle: its tiles start in a shuffled order; two taps
// exchange the pictures of two tiles. Solved when tiles 2 to 12, 14 and 15
// show their own numbers (tiles 1, 13 and 16 are not tested).
class soll2 : public engine::MiniPuzzle {
public:
    soll2();

    void startfun() override;
    void click_fun(rt::Event& e) override;

    std::vector<int> ranarr;  // tile K starts on frame ranarr[K - 1]
    bool count = false;       // a first tap waits for its partner
    int dummy1 = 0;           // that tile's number
    int dummy = 0;            // the frame it showed
};

// Registers soll1, soll3, soll4, soll5 (the locks) and soll2.
void register_puzzles(rt::ClassRegistry& classes);

}  // namespace level2
