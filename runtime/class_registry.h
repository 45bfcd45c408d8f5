#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace rt {

using ClipFactory = std::function<ClipPtr()>;

// Maps a class name to the code that builds its clips. A symbol whose name
// is registered is built by that class; any other symbol is a plain Clip.
class ClassRegistry {
public:
    void add(const std::string& class_name, ClipFactory factory);
    // One factory serving several class names (a parametrised clip class).
    void add_all(const std::vector<std::string>& class_names, const ClipFactory& factory);
    bool has(const std::string& class_name) const { return factories_.count(class_name) != 0; }
    // nullptr when the name is not registered.
    ClipPtr make(const std::string& class_name) const;
    // Every registered class name, in name order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, ClipFactory> factories_;
};

}  // namespace rt
