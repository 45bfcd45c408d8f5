/*
 * Swaps the buffer of std::clog for a string stream while an object lives, so that a test can
 * count or read log text, and puts the old buffer back at the end.
 */
#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace packages_test {

// Collects what the game writes to std::clog.
class ClogCapture {
public:
    ClogCapture() : old_(std::clog.rdbuf(text_.rdbuf())) {}
    ~ClogCapture() { std::clog.rdbuf(old_); }
    ClogCapture(const ClogCapture&) = delete;
    ClogCapture& operator=(const ClogCapture&) = delete;
    int count(const std::string& part) const {
        const std::string all = text_.str();
        int n = 0;
        // The search moves on by one character, so overlapping matches count: "aa" occurs twice in
        // "aaa".
        for (auto at = all.find(part); at != std::string::npos; at = all.find(part, at + 1)) ++n;
        return n;
    }
    std::string text() const { return text_.str(); }

private:
    // Must stay declared before old_, whose initializer already uses this stream's buffer.
    std::ostringstream text_;
    std::streambuf* old_;
};

}  // namespace packages_test
