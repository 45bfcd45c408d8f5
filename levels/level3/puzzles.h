#pragma once

#include <vector>

#include "engine/mini_puzzle.h"
#include "runtime/class_registry.h"

namespace level3 {

// The rows of level 3's mini-puzzles puzzle3 to puzzle6: the engine's common pattern's
// values and what sets each apart.
const std::vector<engine::PuzzleRow>& puzzle_rows();

// Registers the mini-puzzles puzzle3 to puzzle6 and the pegs of puzzle3.
void register_puzzles(rt::ClassRegistry& classes);

}  // namespace level3
