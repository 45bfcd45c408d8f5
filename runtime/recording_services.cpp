#include "runtime/recording_services.h"

#include <algorithm>

namespace rt {

void ServiceLog::add(std::string line) {
    // Echoing comes first because the push moves the text out of `line`.
    if (echo_) *echo_ << line << '\n';
    lines_.push_back(std::move(line));
}

std::vector<std::string> ServiceLog::matching(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start of a line, so "store" finds "store open a"
    // but not "network get store"; an empty prefix matches every line.
    for (const auto& l : lines_)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

int RecordingSound::play(const std::string& sound, int loops) {
    int channel = next_channel_++;
    log_.add("sound play " + sound + " " + std::to_string(loops) + " channel " + std::to_string(channel));
    return channel;
}

void RecordingSound::stop_all() { log_.add("sound stop_all"); }

std::optional<nlohmann::json> MemoryStore::read(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::write(const std::string& key, const nlohmann::json& value) {
    // dump() throws on a string that is not valid UTF-8; as it runs first, such a write changes
    // neither the log nor the values.
    log_.add("store " + name_ + " write " + key + " " + value.dump());
    values_[key] = value;
}

bool MemoryStore::flush() {
    log_.add("store " + name_ + " flush");
    // Copies the whole map, so later writes stay out of it: write 1, flush, write 2, and read()
    // gives 2 while flushed() still holds 1.
    flushed_ = values_;
    return true;
}

void MemoryStore::preset(const std::string& key, const nlohmann::json& value) {
    values_[key] = value;
    flushed_[key] = value;
}

KeyValueStore& RecordingStoreService::open(const std::string& name) {
    log_.add("store open " + name);
    return store(name);
}

MemoryStore& RecordingStoreService::store(const std::string& name) {
    auto& slot = stores_[name];
    // operator[] leaves a null pointer for a new name, so the first open() or store() makes the
    // store and later ones return the same object.
    if (!slot) slot = std::make_unique<MemoryStore>(log_, name);
    return *slot;
}

int RecordingNetwork::get(const std::string& url, std::function<void(const HttpResult&)> on_complete) {
    log_.add("network get " + url);
    const int id = next_id_++;
    pending_.push_back({id, url, std::move(on_complete)});
    return id;
}

void RecordingNetwork::cancel(int id) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
    if (it == pending_.end()) {
        log_.add("network cancel " + std::to_string(id) + " (not pending)");
        return;
    }
    // The line is built from it->url, so it has to be logged before the erase.
    log_.add("network cancel " + it->url);
    pending_.erase(it);
}

// Each request leaves the list before its completion runs, so a completion
// may cancel one still pending.
void RecordingNetwork::poll() {
    // n caps the completions at the number pending on entry, so one that starts a new request
    // cannot keep this loop going for ever. The emptiness test covers completions that cancel:
    // with two pending, if the first cancels the second, n is 1 but the list is empty.
    for (std::size_t n = pending_.size(); n > 0 && !pending_.empty(); --n) {
        Pending p = std::move(pending_.front());
        pending_.erase(pending_.begin());
        HttpResult r;
        auto it = canned_.find(p.url);
        if (it != canned_.end()) {
            r = it->second;
        } else {
            r.error = "connection refused";
        }
        // Logged before the completion runs, so lines that the completion causes come after this
        // one.
        log_.add("network done " + p.url + " " + (r.ok ? "ok " + std::to_string(r.body.size()) + " bytes" : r.error));
        p.done(r);
    }
}

LoadedPackage RecordingPackageLoader::load(const std::vector<std::uint8_t>& payload, int level, const PackageHost&) {
    log_.add("packages load level " + std::to_string(level) + " " + std::to_string(payload.size()) + " bytes");
    return {nullptr, "the recording loader runs no package code"};
}

void RecordingBrowser::open(const std::string& url) { log_.add("browser open " + url); }

void RecordingApp::keep_awake(bool on) { log_.add(std::string("app keep_awake ") + (on ? "on" : "off")); }
void RecordingApp::full_screen_exact_fit() { log_.add("app full_screen exact_fit"); }
void RecordingApp::quit() {
    quit_ = true;
    log_.add("app quit");
}
void RecordingApp::back_default() { log_.add("app back_default"); }

void RecordingAdverts::set_units(const std::string& banner_unit, const std::string& interstitial_unit) {
    banner_unit_ = banner_unit;
    log_.add("adverts set_units " + banner_unit + " " + interstitial_unit);
}
void RecordingAdverts::show_banner() {
    banner_shown_ = true;
    log_.add("adverts show_banner bottom_center 320x50");
}
bool RecordingAdverts::interstitial_ready() const {
    log_.add(std::string("adverts interstitial_ready ") + (ready ? "yes" : "no"));
    return ready;
}
void RecordingAdverts::show_interstitial() { log_.add("adverts show_interstitial"); }
void RecordingAdverts::load_interstitial() { log_.add("adverts load_interstitial"); }

void RecordingRating::create(const RatingTexts& t, int days, int launches, int remind_days) {
    log_.add("rating create \"" + t.first + "\" \"" + t.title + "\" \"" + t.message + "\" \"" + t.rate + "\" \"" +
             t.later + "\" \"" + t.never + "\" " + std::to_string(days) + " " + std::to_string(launches) + " " +
             std::to_string(remind_days));
}
void RecordingRating::on_app_activated() { log_.add("rating on_app_activated"); }
void RecordingRating::show(const std::string& title, const std::string& message) {
    log_.add("rating show \"" + title + "\" \"" + message + "\"");
}

RecordingServices::RecordingServices()
    : sound(std::make_shared<RecordingSound>(log)),
      store(std::make_shared<RecordingStoreService>(log)),
      network(std::make_shared<RecordingNetwork>(log)),
      packages(std::make_shared<RecordingPackageLoader>(log)),
      browser(std::make_shared<RecordingBrowser>(log)),
      app(std::make_shared<RecordingApp>(log)),
      accelerometer(std::make_shared<RecordingAccelerometer>()),
      adverts(std::make_shared<RecordingAdverts>(log)),
      rating(std::make_shared<RecordingRating>(log)) {}

Services RecordingServices::services() const {
    // The list is positional, so its order must follow the members of Services. What it hands out
    // still refers to this object's log and must not be used after this object is gone.
    return {sound, store, network, packages, browser, app, accelerometer, adverts, rating};
}

}  // namespace rt
