#pragma once

#include <array>
#include <stdexcept>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// One flag of a level's family: {&use, 2} is use2. Empty: no flag.
struct Flag {
    Flags* family = nullptr;
    int number = 0;
    explicit operator bool() const { return family != nullptr; }
    bool& operator*() const { return (*family)[number]; }
};

// Flags that must all be set, as a rule's condition: one flag ({&th, 11})
// or several ({{&g, 7}, {&g, 8}}). Empty: no flag to wait for.
class FlagList {
public:
    FlagList() = default;
    FlagList(Flags* family, int number) : flags_{{family, number}} {}
    FlagList(Flag flag) : flags_{flag} {}
    FlagList(std::initializer_list<Flag> flags) : flags_(flags) {}
    FlagList(std::vector<Flag> flags) : flags_(std::move(flags)) {}

    bool empty() const { return flags_.empty(); }
    bool all_set() const {
        for (const Flag& f : flags_)
            if (!*f) return false;
        return true;
    }

private:
    std::vector<Flag> flags_;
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
