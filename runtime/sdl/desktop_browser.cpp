/*
 * Checks an address and passes it to an opener program in a child process, without waiting for it.
 * Process ids are kept in children_, and finished ones are collected on each later open and on
 * destruction.
 */
#include "runtime/sdl/desktop_browser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace rt::sdl {

bool is_web_address(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t host;
    if (lower.rfind("https://", 0) == 0)
        host = 8;
    else if (lower.rfind("http://", 0) == 0)
        host = 7;
    else
        return false;
    if (url.size() <= host || url[host] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

DesktopBrowser::DesktopBrowser(std::string opener, std::ostream* log) : opener_(std::move(opener)), log_(log ? log : &std::cerr) {}

DesktopBrowser::~DesktopBrowser() { reap_finished(); }

void DesktopBrowser::reap_finished() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                    children_.end());
}

void DesktopBrowser::open(const std::string& url) {
    reap_finished();
    if (!is_web_address(url)) {
        *log_ << "browser: refused to open '" << url << "': not an http or https address\n";
        return;
    }
    // argv takes mutable, null-terminated strings, hence the copies.
    std::vector<char> program(opener_.begin(), opener_.end());
    program.push_back('\0');
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH for the opener and passes on this process's environment. The error comes back
    // as the return value, not in errno.
    int err = posix_spawnp(&pid, program.data(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        *log_ << "browser: cannot start " << opener_ << ": " << std::strerror(err) << "\n";
        return;
    }
    children_.push_back(pid);
}

}  // namespace rt::sdl
