#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/services.h"

// Services that do nothing outward and log each call as one line starting
// with the service's name ("sound play bgSound 2147483647"). Tests read the
// log; the script player prints it.
namespace rt {

// Keeps lines in call order. It takes no lock, so services sharing it must be called from one
// thread at a time.
class ServiceLog {
public:
    void add(std::string line);
    // Refers to the live list: a later add() may move the lines and clear() drops them, so copy
    // what must last.
    const std::vector<std::string>& lines() const { return lines_; }
    // Lines that start with the prefix.
    std::vector<std::string> matching(const std::string& prefix) const;
    int count(const std::string& prefix) const { return static_cast<int>(matching(prefix).size()); }
    // Drops the lines only. The echo stream stays set and the services keep their counters, so
    // after one play() the next still returns channel 2.
    void clear() { lines_.clear(); }
    // The stream is not owned and must outlive its use here; null turns the echo off. Lines added
    // earlier are not written to it.
    void echo_to(std::ostream* out) { echo_ = out; }

private:
    std::vector<std::string> lines_;
    std::ostream* echo_ = nullptr;
};

class RecordingSound : public SoundService {
public:
    explicit RecordingSound(ServiceLog& log) : log_(log) {}
    int play(const std::string& sound, int loops) override;
    void stop_all() override;

private:
    ServiceLog& log_;
    int next_channel_ = 1;
};

// An in-memory store; values written survive as long as the object.
class MemoryStore : public KeyValueStore {
public:
    MemoryStore(ServiceLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::optional<nlohmann::json> read(const std::string& key) const override;
    void write(const std::string& key, const nlohmann::json& value) override;
    bool flush() override;
    // What a flush has made durable (what a restart would read).
    const std::map<std::string, nlohmann::json>& flushed() const { return flushed_; }
    // Sets a value as if an earlier run had flushed it: both maps get it and nothing is logged.
    void preset(const std::string& key, const nlohmann::json& value);

private:
    ServiceLog& log_;
    std::string name_;
    std::map<std::string, nlohmann::json> values_;
    std::map<std::string, nlohmann::json> flushed_;
};

class RecordingStoreService : public StoreService {
public:
    explicit RecordingStoreService(ServiceLog& log) : log_(log) {}
    KeyValueStore& open(const std::string& name) override;
    // Gives the same object as open() but without a log line, so a test can preset or inspect a
    // store without disturbing what it checks.
    MemoryStore& store(const std::string& name);

private:
    ServiceLog& log_;
    // Entries are not removed, so a reference from open() or store() stays valid as long as this
    // service.
    std::map<std::string, std::unique_ptr<MemoryStore>> stores_;
};

// Answers requests from a table of canned responses; unknown addresses fail
// as a refused connection. Completions are delivered on the next poll; a
// request cancelled before then gets none.
class RecordingNetwork : public NetworkService {
public:
    explicit RecordingNetwork(ServiceLog& log) : log_(log) {}
    int get(const std::string& url, std::function<void(const HttpResult&)> on_complete) override;
    void cancel(int id) override;
    void poll() override;
    // A request leaves the list before its completion runs, so it no longer counts as busy inside
    // that completion.
    bool busy() const override { return !pending_.empty(); }
    // The address must match exactly. It is looked up during poll(), so a response set after get()
    // still counts; it stays in the table for repeated requests, and a second call replaces it.
    void respond(const std::string& url, HttpResult result) { canned_[url] = std::move(result); }

private:
    struct Pending {
        int id;
        std::string url;
        std::function<void(const HttpResult&)> done;
    };
    ServiceLog& log_;
    std::map<std::string, HttpResult> canned_;
    std::vector<Pending> pending_;
    // Ids are not reused after a request ends, so a late cancel() of a finished request cannot hit
    // a newer one.
    int next_id_ = 1;
};

class RecordingPackageLoader : public PackageLoader {
public:
    explicit RecordingPackageLoader(ServiceLog& log) : log_(log) {}
    LoadedPackage load(const std::vector<std::uint8_t>& payload, int level, const PackageHost& host) override;

private:
    ServiceLog& log_;
};

class RecordingBrowser : public BrowserService {
public:
    explicit RecordingBrowser(ServiceLog& log) : log_(log) {}
    void open(const std::string& url) override;

private:
    ServiceLog& log_;
};

class RecordingApp : public AppServices {
public:
    explicit RecordingApp(ServiceLog& log, std::string arch = "x86") : log_(log), arch_(std::move(arch)) {}
    void keep_awake(bool on) override;
    void full_screen_exact_fit() override;
    std::string architecture() const override { return arch_; }
    void quit() override;
    void back_default() override;
    // Tells whether quit() was called; quit() itself returns to its caller and the process runs
    // on, and nothing here resets the flag.
    bool quit_requested() const { return quit_; }

private:
    ServiceLog& log_;
    std::string arch_;
    bool quit_ = false;
};

class RecordingAccelerometer : public AccelerometerService {
public:
    bool supported() const override { return true; }
};

class RecordingAdverts : public AdvertService {
public:
    explicit RecordingAdverts(ServiceLog& log) : log_(log) {}
    void set_units(const std::string& banner_unit, const std::string& interstitial_unit) override;
    void show_banner() override;
    bool interstitial_ready() const override;
    void show_interstitial() override;
    void load_interstitial() override;
    bool ready = false;  // what interstitial_ready answers
    // The banner shows from show_banner on, as the window's does.
    bool banner_shown() const { return banner_shown_; }
    const std::string& banner_unit() const { return banner_unit_; }

private:
    ServiceLog& log_;
    bool banner_shown_ = false;
    std::string banner_unit_;
};

class RecordingRating : public RatingService {
public:
    explicit RecordingRating(ServiceLog& log) : log_(log) {}
    void create(const RatingTexts& texts, int days, int launches, int remind_days) override;
    void on_app_activated() override;
    bool rated() const override { return rated_; }
    void show(const std::string& title, const std::string& message) override;
    // Set from outside to choose what rated() answers; no method here changes it.
    bool rated_ = false;

private:
    ServiceLog& log_;
};

// Every recording service sharing one log.
struct RecordingServices {
    // Must stay declared before the services: members are built in this order, and the constructor
    // hands the log to them.
    ServiceLog log;
    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<RecordingStoreService> store;
    std::shared_ptr<RecordingNetwork> network;
    std::shared_ptr<RecordingPackageLoader> packages;
    std::shared_ptr<RecordingBrowser> browser;
    std::shared_ptr<RecordingApp> app;
    std::shared_ptr<RecordingAccelerometer> accelerometer;
    std::shared_ptr<RecordingAdverts> adverts;
    std::shared_ptr<RecordingRating> rating;

    RecordingServices();
    // A copy would share the same service objects, which would go on logging to the first object's
    // log and not to its own.
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;
    Services services() const;
};

}  // namespace rt
