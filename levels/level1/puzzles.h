#pragma once

#include <vector>

#include "engine/mini_puzzle.h"
#include "runtime/class_registry.h"

namespace level1 {

// The rows of level 1's mini-puzzles sol1 to sol7: the engine's common pattern's
// values and what sets each apart.
const std::vector<engine::PuzzleRow>& puzzle_rows();

// Registers the mini-puzzles sol1 to sol7.
void register_puzzles(rt::ClassRegistry& classes);

}  // namespace level1
