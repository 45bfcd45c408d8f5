#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <sys/types.h>

#include "runtime/services.h"

namespace rt::sdl {

// Whether the address is an http or https address fit to hand to a browser:
// a host after the scheme and no spaces or control characters.
bool is_web_address(const std::string& url);

// Opens addresses with the desktop's opener program, started directly (no
// shell), the address being its one argument. Anything but a web address is
// refused, so a link can never name a local file or another program.
class DesktopBrowser : public BrowserService {
public:
    explicit DesktopBrowser(std::string opener = "xdg-open", std::ostream* log = nullptr);
    ~DesktopBrowser() override;

    void open(const std::string& url) override;

private:
    void reap_finished();

    std::string opener_;
    std::ostream* log_;
    std::vector<pid_t> children_;
};

}  // namespace rt::sdl
