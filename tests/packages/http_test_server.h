#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "shell/package_format.h"

namespace packages_test {

// A small HTTP/1.1 server on 127.0.0.1 at a free port, for tests of the
// real network. It runs on threads of its own (the game code under test
// stays on the test's thread) and answers GET requests from a table of
// routes; any other path gets 404.
class HttpTestServer {
public:
    struct Route {
        int status = 200;
        shell::Bytes body;
        // Send only this many bytes of the body, then close the connection
        // (the Content-Length header still announces the whole body).
        std::size_t cut_after = static_cast<std::size_t>(-1);
        bool send_length = true;  // false: the body ends when the connection closes
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    std::string base() const;  // "http://127.0.0.1:PORT"
    std::string url(const std::string& path) const { return base() + path; }

    void route(const std::string& path, Route r);
    void serve(const std::string& path, shell::Bytes body, int status = 200);
    // Requests for the path wait for release() before they are answered.
    void hold(const std::string& path);
    void release(const std::string& path);
    // Requests for the path are read and never answered: the connection
    // stays open until the client closes it.
    void stall(const std::string& path);
    // Connections accepted and not yet closed by this server.
    int open_connections() const { return open_connections_; }
    // Paths requested so far, in arrival order.
    std::vector<std::string> requests() const;
    int request_count(const std::string& path) const;

    // A port on 127.0.0.1 where nothing listens: connections are refused.
    static int refused_port();

private:
    void accept_loop();
    void answer(int fd);
    // Waits until the client closes the connection (or the server stops).
    void wait_for_close(int fd);

    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Route> routes_;
    std::set<std::string> held_;
    std::set<std::string> stalled_;
    std::atomic<int> open_connections_{0};
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace packages_test
