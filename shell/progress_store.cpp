// The progress store "Plovrin": the load at start-up, the save, the reload
// and the totals.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {

constexpr const char* store_name = "Plovrin";
constexpr const char* unlock_key = "selectCnt";

std::string score_key(int n) { return "gameScore" + std::to_string(n); }
std::string count_key(int n) { return "timeCount" + std::to_string(n); }

// The stored value under `key` if it is a finite whole number of at least 0
// that fits a field; anything else (a text, a fraction, a negative number)
// counts as missing, so one damaged key never spoils the rest of the store.
std::optional<int> stored_whole_number(const rt::KeyValueStore& store, const std::string& key) {
    std::optional<nlohmann::json> value = store.read(key);
    if (!value || !value->is_number()) return std::nullopt;
    double d = value->get<double>();
    if (!std::isfinite(d) || d < 0 || d != std::floor(d) || d > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(d);
}

// A stored unlock count outside 1 to 16 counts as missing.
std::optional<int> stored_unlock_count(const rt::KeyValueStore& store) {
    std::optional<int> v = stored_whole_number(store, unlock_key);
    if (!v || *v < 1 || *v > level_count) return std::nullopt;
    return v;
}

int saturated(std::int64_t sum) {
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

}  // namespace

void Mainclass::load_progress_store() {
    sharedObj = &rt::current().services().store->open(store_name);
    if (auto v = stored_unlock_count(*sharedObj)) selectCnt = *v;
    for (int n = 1; n <= level_count; ++n)
        if (auto v = stored_whole_number(*sharedObj, score_key(n))) gameScore(n) = *v;
    for (int n = 1; n <= level_count; ++n)
        if (auto v = stored_whole_number(*sharedObj, count_key(n))) timeCount(n) = *v;
}

// A value already in the store takes precedence over the one in memory,
// which is set back to it: a stored score or time never changes, and the
// unlock count never falls. The rule runs against the store as it stands
// on the device, with no other copy of the game saving in between, so that
// it holds also for what another copy saved since this one started. What a
// failed save meant to write stays in the fields, and the next save runs
// the same rules with it against the file: a score or time the file lacks
// is written then, and of two unlock counts the larger stands, so a count
// this copy raised but could not save is neither lost nor let to lower
// another copy's.
void Mainclass::incFunc() {
    sharedObj->update([this](rt::KeyValueStore& store) {
        if (selectCnt < level_count) {
            if (auto v = stored_unlock_count(store)) selectCnt = std::max<double>(selectCnt, *v);
            // Never past the last level, whatever lev holds.
            if (selectCnt < lev + 1) selectCnt = std::min(lev + 1, level_count);
            store.write(unlock_key, static_cast<int>(selectCnt));
        }
        for (int n = 1; n <= level_count; ++n) {
            if (gameScore(n) <= 0) continue;
            if (auto v = stored_whole_number(store, score_key(n))) gameScore(n) = *v;
            store.write(score_key(n), gameScore(n));
        }
        for (int n = 1; n <= level_count; ++n) {
            if (timeCount(n) <= 0) continue;
            if (auto v = stored_whole_number(store, count_key(n))) timeCount(n) = *v;
            store.write(count_key(n), timeCount(n));
        }
    });  // a failed flush is not reported to the player
}

void Mainclass::level_end_save() { incFunc(); }

void Mainclass::final_refresh() {
    for (int n = 1; n <= level_count; ++n)
        if (auto v = stored_whole_number(*sharedObj, score_key(n))) gameScore(n) = *v;
    for (int n = 1; n <= level_count; ++n)
        if (auto v = stored_whole_number(*sharedObj, count_key(n))) timeCount(n) = *v;
}

void Mainclass::totalScrCalculation() {
    std::int64_t score = 0, time = 0;
    for (int n = 1; n <= level_count; ++n) {
        score += gameScore(n);
        time += timeCount(n);
    }
    overallScore = saturated(score);
    overallTime = saturated(time);
}

}  // namespace shell
