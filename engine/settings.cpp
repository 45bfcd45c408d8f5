/*
 * Expands inclusive frame ranges, keeping overlaps as duplicates and skipping reversed ones, and
 * joins the close-up prefix to its number.
 */
#include "engine/settings.h"

namespace engine {

std::vector<int> frames(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> out;
    for (auto [a, b] : ranges)
        for (int f = a; f <= b; ++f) out.push_back(f);
    return out;
}

std::string close_up_label(const Settings& s, int n) { return s.names.close_up_prefix + std::to_string(n); }

}  // namespace engine
