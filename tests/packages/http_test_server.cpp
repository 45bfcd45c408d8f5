/*
 * Answers HTTP requests on the loopback address for the tests, with one thread that accepts and
 * one thread per connection. A request is recorded first; then it is stalled, held until release,
 * or answered from the routes, with 404 for an unknown path. The tables are shared between the
 * test and the connection threads and are guarded by mutex_, while released_ wakes the held
 * requests. The connection is closed after its answer. On destruction stopping_ ends the waiting
 * loops, which look at it about every 20 ms.
 */
#include "tests/packages/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace packages_test {
namespace {

int bound_socket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back; tests running
    // side by side do not collide.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind failed");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

void send_all(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and end the
        // test program. send may also take only part of the data, hence the loop.
        ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
        if (sent <= 0) return;
        data += sent;
        n -= static_cast<std::size_t>(sent);
    }
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

HttpTestServer::HttpTestServer() {
    listen_fd_ = bound_socket(port_);
    if (::listen(listen_fd_, 16) != 0) throw std::runtime_error("listen failed");
    // Started last: the socket already listens, so a client can connect as soon as the constructor
    // returns.
    acceptor_ = std::thread([this] { accept_loop(); });
}

HttpTestServer::~HttpTestServer() {
    stopping_ = true;
    released_.notify_all();
    // The acceptor is joined first. After that nothing adds to connections_, and the loop below
    // can walk it without the lock.
    acceptor_.join();
    for (auto& t : connections_) t.join();
    ::close(listen_fd_);
}

std::string HttpTestServer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HttpTestServer::route(const std::string& path, Route r) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(r);
}

void HttpTestServer::serve(const std::string& path, shell::Bytes body, int status) {
    Route r;
    r.status = status;
    r.body = std::move(body);
    route(path, std::move(r));
}

void HttpTestServer::hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    held_.insert(path);
}

// Unlike a held path, a stalled one never gets an answer; its connection ends when the client
// closes it or the server stops. A path that is both counts as stalled.
void HttpTestServer::stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    stalled_.insert(path);
}

void HttpTestServer::release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        held_.erase(path);
    }
    // Notified outside the lock, so that a woken thread can take the mutex at once.
    released_.notify_all();
}

std::vector<std::string> HttpTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int HttpTestServer::request_count(const std::string& path) const {
    // Works on the copy from requests(), which takes the lock itself; locking here as well would
    // lock the mutex twice.
    auto all = requests();
    return static_cast<int>(std::count(all.begin(), all.end(), path));
}

// Gives a port that the kernel has just handed out and that nothing listens on, so that a
// connection to it is refused.
int HttpTestServer::refused_port() {
    int port = 0;
    int fd = bound_socket(port);  // bound but never listening
    ::close(fd);
    return port;
}

void HttpTestServer::accept_loop() {
    while (!stopping_) {
        pollfd p{listen_fd_, POLLIN, 0};
        // The time limit brings the loop back to stopping_; a blocking accept could keep the
        // destructor waiting in join.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // Raised before the thread exists, so that the thread's own decrement cannot come first.
        ++open_connections_;
        connections_.emplace_back([this, fd] {
            answer(fd);
            ::close(fd);
            --open_connections_;
        });
    }
}

void HttpTestServer::answer(int fd) {
    std::string request;
    char buf[4096];
    // The header may arrive in pieces, so reading goes on to the blank line. The size limit ends
    // the loop for a client that never sends one.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    auto first_space = request.find(' ');
    // With no space at all, first_space + 1 wraps round to 0, this search fails too, and the test
    // below returns.
    auto second_space = request.find(' ', first_space + 1);
    if (first_space == std::string::npos || second_space == std::string::npos) return;
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from position 4 give "/a".
    std::string path = request.substr(first_space + 1, second_space - first_space - 1);

    Route r;
    {
        std::unique_lock lock(mutex_);
        // Recorded before any waiting, so that a test can see that a held or stalled request has
        // arrived.
        requests_.push_back(path);
        if (stalled_.count(path)) {
            // The wait may last as long as the test, and keeping the lock would block the other
            // connections.
            lock.unlock();
            wait_for_close(fd);
            return;
        }
        // The wait gives up the mutex while it sleeps. The route is looked up only afterwards, so
        // one set while the request was held still counts.
        released_.wait(lock, [&] { return stopping_ || !held_.count(path); });
        if (stopping_) return;
        auto it = routes_.find(path);
        if (it != routes_.end()) {
            // Copied, so that sending goes on without the lock.
            r = it->second;
        } else {
            r.status = 404;
            std::string text = "not found";
            r.body.assign(text.begin(), text.end());
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\n";
    if (r.send_length) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    send_all(fd, head.data(), head.size());
    // Content-Length above keeps the full size. A body of 3000 with cut_after 1000 therefore ends
    // 2000 bytes short.
    std::size_t n = std::min(r.body.size(), r.cut_after);
    send_all(fd, reinterpret_cast<const char*>(r.body.data()), n);
}

void HttpTestServer::wait_for_close(int fd) {
    char buf[256];
    while (!stopping_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        // Drops what the client still sends; 0 means that it has closed, and a negative value is
        // an error.
        if (::recv(fd, buf, sizeof buf, 0) <= 0) return;
    }
}

}  // namespace packages_test
