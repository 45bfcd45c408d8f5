#pragma once

// Short names for the rows of value-parameterised tests, so that the test
// list (and ctest, which takes its names from it) shows each row by what it
// is instead of by its bytes.

#include <gtest/gtest.h>

#include <string>

namespace test_support {

// `text` as a test name: each character gtest does not take in one (it takes
// A-Z, a-z, 0-9 and '_') becomes '_'.
inline std::string test_name(std::string text) {
    for (char& c : text) {
        const bool taken = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!taken) c = '_';
    }
    return text;
}

// A name generator (INSTANTIATE_TEST_SUITE_P's fourth argument) naming each
// row as the row's PrintTo prints it, so that the test's name and a
// failure's "GetParam() = ..." say the same.
struct PrintedName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return test_name(testing::PrintToString(info.param));
    }
};
inline constexpr PrintedName printed_name{};

}  // namespace test_support
