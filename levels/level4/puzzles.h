#pragma once

#include <vector>

#include "engine/mini_puzzle.h"
#include "runtime/class_registry.h"

namespace level4 {

// The rows of level 4's mini-puzzles solu1 to solu4: the engine's common pattern's
// values and what sets each apart.
const std::vector<engine::PuzzleRow>& puzzle_rows();

// Registers the mini-puzzles solu1 to solu4.
void register_puzzles(rt::ClassRegistry& classes);

}  // namespace level4
