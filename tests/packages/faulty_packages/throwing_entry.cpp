// A level package whose entry point fails.
#include <stdexcept>

#include "shell/package_entry.h"

extern "C" void escape_package_main(const rt::PackageHost*, int, rt::ClipPtr*) {
    throw std::runtime_error("content missing");
}
