#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace engine {

// A family of numbered progress flags: `th[15]` stands for the level's
// `th15`. Every family holds numbers 0 to 63, all false when the level
// object is made; a number outside that range is a programming error.
class Flags {
public:
    static constexpr int capacity = 64;

    bool& operator[](int n) { return bits_.at(static_cast<std::size_t>(check(n))); }
    bool operator[](int n) const { return bits_.at(static_cast<std::size_t>(check(n))); }
    // True when every number from `first` to `last` is set.
    bool all(int first, int last) const {
        for (int n = first; n <= last; ++n)
            if (!(*this)[n]) return false;
        return true;
    }
    bool any(int first, int last) const {
        for (int n = first; n <= last; ++n)
            if ((*this)[n]) return true;
        return false;
    }

private:
    static int check(int n) {
        if (n < 0 || n >= capacity) throw std::out_of_range("flag number " + std::to_string(n));
        return n;
    }
    std::array<bool, capacity> bits_{};
};

// A flag of level class L's families, named in a table before any level
// object exists: {&level3::a, 13} is a13 of the level it is read in.
template <class L>
struct LevelFlag {
    Flags L::*family = nullptr;
    int number = 0;
    bool& of(L& level) const { return (level.*family)[number]; }
};

}  // namespace engine
