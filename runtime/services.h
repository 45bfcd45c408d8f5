#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/clip.h"

// The platform services the game uses. Each has a real implementation for
// the desktop app and a recording one (recording_services.h) for tests and
// the script player.
namespace rt {

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays a library sound from its beginning, repeated `loops` times;
    // returns the channel id.
    virtual int play(const std::string& sound, int loops) = 0;
    virtual void stop_all() = 0;
};

// One named key-value store that survives restarts. It holds numbers,
// texts and true/false values.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<nlohmann::json> read(const std::string& key) const = 0;
    virtual void write(const std::string& key, const nlohmann::json& value) = 0;
    // Makes every write so far durable; false when that failed. Where other
    // copies of the program share the store, the flush replaces only the
    // keys written since the last flush and keeps every other key as the
    // device holds it, which read() then gives.
    virtual bool flush() = 0;
    // Brings the store up to what the device holds, runs `change`, which may
    // read and write, and flushes, with no other copy flushing in between:
    // a rule that reads a value before writing it sees the value it
    // replaces. `change` runs also when the flush is bound to fail; what it
    // wrote then is dropped, so that it never stands in for what the device
    // holds at the next update. A flush whose values reached the device
    // counts as made.
    virtual bool update(const std::function<void(KeyValueStore&)>& change) {
        change(*this);
        return flush();
    }
};

class StoreService {
public:
    virtual ~StoreService() = default;
    // The store of that name; the same object for every call with the name.
    virtual KeyValueStore& open(const std::string& name) = 0;
};

struct HttpResult {
    bool ok = false;           // a whole body with a 2xx status
    long status = 0;           // HTTP status, 0 when none arrived
    std::string error;         // why it failed, empty when ok
    std::vector<std::uint8_t> body;
};

class NetworkService {
public:
    virtual ~NetworkService() = default;
    // Fetches the address whole. The completion is called later, on the
    // game's one thread, from the main loop (never from inside get). The
    // result is the request's id.
    virtual int get(const std::string& url, std::function<void(const HttpResult&)> on_complete) = 0;
    // Abandons the request: its connection is closed and its completion is
    // never called. A request that has already completed, or an unknown id:
    // nothing happens.
    virtual void cancel(int id) = 0;
    // Drives transfers; called by the main loop between callbacks.
    virtual void poll() {}
    // True while any transfer is unfinished.
    virtual bool busy() const { return false; }
};

// What a loaded level package's entry point is given.
struct PackageHost {
    std::function<void(int level)> score;      // scoreFunc5 .. scoreFunc16
    std::function<void(int level)> timer;      // timerFunc5 .. timerFunc16
    std::function<int&(int level)> clock_id;   // tId5 .. tId16
    std::function<void()> save;                // incFunc
    std::function<void()> interstitial;        // interAdFun
};

struct LoadedPackage {
    ClipPtr content;
    std::string error;  // empty on success
};

// Runs the code of a level package whose bytes the shell has verified.
class PackageLoader {
public:
    virtual ~PackageLoader() = default;
    virtual LoadedPackage load(const std::vector<std::uint8_t>& payload, int level, const PackageHost& host) = 0;
};

class BrowserService {
public:
    virtual ~BrowserService() = default;
    // Opens the address in a new browser window.
    virtual void open(const std::string& url) = 0;
};

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void keep_awake(bool on) = 0;
    // Full screen with the stage stretched to the screen in both directions.
    virtual void full_screen_exact_fit() = 0;
    virtual std::string architecture() const = 0;  // "ARM", "x86", ...
    virtual void quit() = 0;
    // The Back key's own action when no handler prevented it.
    virtual void back_default() = 0;
};

class AccelerometerService {
public:
    virtual ~AccelerometerService() = default;
    virtual bool supported() const = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void set_units(const std::string& banner_unit, const std::string& interstitial_unit) = 0;
    // A 320 by 50 banner at the bottom centre of the screen.
    virtual void show_banner() = 0;
    virtual bool interstitial_ready() const = 0;
    virtual void show_interstitial() = 0;
    virtual void load_interstitial() = 0;
};

// The six texts a prompt is created from, in the order they are given. The
// game leaves the first one empty; what it is for is the service's own.
struct RatingTexts {
    std::string first, title, message, rate, later, never;
};

class RatingService {
public:
    virtual ~RatingService() = default;
    virtual void create(const RatingTexts& texts, int days, int launches, int remind_days) = 0;
    // The hook to run each time the app becomes active.
    virtual void on_app_activated() = 0;
    virtual bool rated() const = 0;
    virtual void show(const std::string& title, const std::string& message) = 0;
};

// Every service the game reaches, wired once by the app (or a test).
struct Services {
    std::shared_ptr<SoundService> sound;
    std::shared_ptr<StoreService> store;
    std::shared_ptr<NetworkService> network;
    std::shared_ptr<PackageLoader> packages;
    std::shared_ptr<BrowserService> browser;
    std::shared_ptr<AppServices> app;
    std::shared_ptr<AccelerometerService> accelerometer;
    std::shared_ptr<AdvertService> adverts;
    std::shared_ptr<RatingService> rating;
};

}  // namespace rt
