#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace rt::sdl {

// A running FNV-1a hash of everything that decides how a frame looks. Two
// frames with the same hash show the same picture, so the window can skip
// drawing a still screen.
class LookHash {
public:
    LookHash& add(const void* data, std::size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
        return *this;
    }
    LookHash& add(double v) { return add(&v, sizeof v); }
    LookHash& add(std::uint64_t v) { return add(&v, sizeof v); }
    LookHash& add(const std::string& s) { return add(static_cast<std::uint64_t>(s.size())).add(s.data(), s.size()); }
    LookHash& add(const void* pointer) { return add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer))); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace rt::sdl
