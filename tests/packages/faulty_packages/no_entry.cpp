// A shared library that is no level package: it exports no entry point.
extern "C" __attribute__((visibility("default"))) int escape_not_a_package() { return 1; }
