#include "runtime/curl_network.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <curl/curl.h>

namespace rt {

namespace {

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not be initialised");
    });
}

struct Transfer {
    int id = 0;
    std::string url;
    CURL* easy = nullptr;
    std::function<void(const HttpResult&)> done;
    std::vector<std::uint8_t> body;
    std::size_t max_body = 0;
    bool too_large = false;
    char error[CURL_ERROR_SIZE] = {};
};

size_t write_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;  // curl guarantees size == 1
    if (n > t->max_body - t->body.size()) {
        t->too_large = true;
        return 0;  // makes curl abort the transfer
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

// A request that has ended and whose completion is still to be called.
struct Completion {
    int id;
    std::function<void(const HttpResult&)> done;
    HttpResult result;
};

}  // namespace

struct CurlNetwork::Impl {
    CURLM* multi = nullptr;
    std::size_t max_body;
    int next_id = 1;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // Ended requests (and those that could not even be started), in the
    // order their completions are called.
    std::deque<Completion> due;

    explicit Impl(std::size_t max) : max_body(max) {
        init_curl_once();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("libcurl: no multi handle");
    }

    ~Impl() {
        for (auto& [easy, t] : running) drop(easy);
        curl_multi_cleanup(multi);
    }

    // Taking a transfer off the multi handle before it ended closes its
    // connection, since a half-read response leaves nothing to reuse.
    void drop(CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    bool configure(Transfer& t) {
        CURL* e = t.easy;
        return curl_easy_setopt(e, CURLOPT_URL, t.url.c_str()) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_body)) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, write_body) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
               curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error) == CURLE_OK;
    }

    HttpResult result_of(Transfer& t, CURLcode code) const {
        HttpResult r;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (t.too_large || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = "response larger than " + std::to_string(max_body) + " bytes";
        } else if (code != CURLE_OK) {
            r.error = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
        } else if (r.status < 200 || r.status > 299) {
            r.error = "HTTP status " + std::to_string(r.status);
        } else {
            r.ok = true;
            r.body = std::move(t.body);
        }
        return r;
    }
};

CurlNetwork::CurlNetwork(std::size_t max_body_bytes) : impl_(std::make_unique<Impl>(max_body_bytes)) {}

CurlNetwork::~CurlNetwork() = default;

int CurlNetwork::get(const std::string& url, std::function<void(const HttpResult&)> on_complete) {
    auto t = std::make_unique<Transfer>();
    t->id = impl_->next_id++;
    t->url = url;
    t->done = std::move(on_complete);
    t->max_body = impl_->max_body;
    t->easy = curl_easy_init();
    const int id = t->id;
    if (!t->easy || !impl_->configure(*t) || curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        if (t->easy) curl_easy_cleanup(t->easy);
        HttpResult r;
        r.error = "the request could not be started";
        impl_->due.push_back({id, std::move(t->done), std::move(r)});
        return id;
    }
    CURL* easy = t->easy;
    impl_->running.emplace(easy, std::move(t));
    return id;
}

void CurlNetwork::cancel(int id) {
    auto& running = impl_->running;
    auto it = std::find_if(running.begin(), running.end(), [id](const auto& r) { return r.second->id == id; });
    if (it != running.end()) {
        impl_->drop(it->first);
        running.erase(it);
        return;
    }
    std::erase_if(impl_->due, [id](const Completion& c) { return c.id == id; });
}

void CurlNetwork::poll() {
    int still_running = 0;
    curl_multi_perform(impl_->multi, &still_running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = impl_->running.find(msg->easy_handle);
        if (it == impl_->running.end()) continue;
        Transfer& t = *it->second;
        HttpResult r = impl_->result_of(t, msg->data.result);
        impl_->drop(t.easy);
        impl_->due.push_back({t.id, std::move(t.done), std::move(r)});
        impl_->running.erase(it);
    }
    // Called only once the bookkeeping is done, and each taken off the queue
    // first, so a completion may start new requests or cancel queued ones.
    // No more are called than were queued here, so a request that fails at
    // once and is started again from its completion cannot hold up the loop.
    for (std::size_t n = impl_->due.size(); n > 0 && !impl_->due.empty(); --n) {
        Completion c = std::move(impl_->due.front());
        impl_->due.pop_front();
        if (c.done) c.done(c.result);
    }
}

bool CurlNetwork::busy() const { return !impl_->running.empty() || !impl_->due.empty(); }

}  // namespace rt
