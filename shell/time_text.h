#pragma once

#include <string>

namespace shell {

// A whole number in decimal with "0" put in front of a single digit
// (5 -> "05", 59 -> "59", 100 -> "100").
inline std::string two_digit_text(long long value) {
    std::string s = std::to_string(value);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace shell
