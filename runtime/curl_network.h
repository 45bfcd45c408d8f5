#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "runtime/services.h"

namespace rt {

// The real network: plain HTTP (and HTTPS) GET requests through libcurl's
// multi interface. Nothing runs on another thread of ours: poll(), called
// from the main loop, moves every transfer on without blocking and calls
// the completions of those that ended, one after another.
//
// A response counts only when it arrived whole with a 2xx status: an HTTP
// error status, a refused connection, a body cut short of its announced
// length or one above the size bound all give ok == false with the reason,
// and never a partial body. Redirects are not followed.
class CurlNetwork : public NetworkService {
public:
    static constexpr std::size_t default_max_body = 64u << 20;  // 64 MiB

    explicit CurlNetwork(std::size_t max_body_bytes = default_max_body);
    ~CurlNetwork() override;
    CurlNetwork(const CurlNetwork&) = delete;
    CurlNetwork& operator=(const CurlNetwork&) = delete;

    int get(const std::string& url, std::function<void(const HttpResult&)> on_complete) override;
    void cancel(int id) override;
    void poll() override;
    bool busy() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
