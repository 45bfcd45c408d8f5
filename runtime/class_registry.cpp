/*
 * Keeps one factory per class name in a sorted map and runs it for each clip requested; adding a
 * name again replaces its factory.
 */
#include "runtime/class_registry.h"

namespace rt {

void ClassRegistry::add(const std::string& class_name, ClipFactory factory) { factories_[class_name] = std::move(factory); }

void ClassRegistry::add_all(const std::vector<std::string>& class_names, const ClipFactory& factory) {
    // Passing by value gives each name its own copy of the factory.
    for (const auto& n : class_names) add(n, factory);
}

ClipPtr ClassRegistry::make(const std::string& class_name) const {
    auto it = factories_.find(class_name);
    return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

}  // namespace rt
