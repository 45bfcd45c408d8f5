#pragma once

#include <unistd.h>

namespace test_support {

// Ends the test program with SIGALRM should the scope outlast its seconds,
// so that code blocking on a file, a lock or a pipe fails its test instead
// of hanging the suite. Give it minutes for what takes milliseconds: no
// load makes working code take that long.
class Deadline {
public:
    explicit Deadline(unsigned seconds) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

}  // namespace test_support
