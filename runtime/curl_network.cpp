#include "runtime/curl_network.h"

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

using Completion = std::pair<std::function<void(const HttpResult&)>, HttpResult>;

}  // namespace

struct CurlNetwork::Impl {
    CURLM* multi = nullptr;
    std::size_t max_body;
    int next_id = 1;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // Requests that could not even be started; reported on the next poll.
    std::vector<Completion> failed_at_start;

    explicit Impl(std::size_t max) : max_body(max) {
        init_curl_once();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("libcurl: no multi handle");
    }

    ~Impl() {
        for (auto& [easy, t] : running) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi);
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
    t->url = url;
    t->done = std::move(on_complete);
    t->max_body = impl_->max_body;
    t->easy = curl_easy_init();
    const int id = impl_->next_id++;
    if (!t->easy || !impl_->configure(*t) || curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        if (t->easy) curl_easy_cleanup(t->easy);
        HttpResult r;
        r.error = "the request could not be started";
        impl_->failed_at_start.emplace_back(std::move(t->done), std::move(r));
        return id;
    }
    CURL* easy = t->easy;
    impl_->running.emplace(easy, std::move(t));
    return id;
}

void CurlNetwork::poll() {
    std::vector<Completion> finished = std::move(impl_->failed_at_start);
    impl_->failed_at_start.clear();

    int still_running = 0;
    curl_multi_perform(impl_->multi, &still_running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = impl_->running.find(msg->easy_handle);
        if (it == impl_->running.end()) continue;
        Transfer& t = *it->second;
        HttpResult r = impl_->result_of(t, msg->data.result);
        curl_multi_remove_handle(impl_->multi, t.easy);
        curl_easy_cleanup(t.easy);
        finished.emplace_back(std::move(t.done), std::move(r));
        impl_->running.erase(it);
    }
    // Called only once the bookkeeping is done, so a completion may start
    // new requests.
    for (auto& [done, result] : finished)
        if (done) done(result);
}

bool CurlNetwork::busy() const { return !impl_->running.empty() || !impl_->failed_at_start.empty(); }

}  // namespace rt
