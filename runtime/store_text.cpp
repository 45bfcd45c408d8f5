#include "runtime/store_text.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <utility>
#include <vector>

namespace rt {

namespace {

using json = nlohmann::json;

// The id nlohmann-json gives a number too large for a double.
constexpr int number_overflow_id = 406;

// How deep in the top object a number out of range may lie for the rest of
// the file still to be read; deeper, the file counts as bad. A store holds
// no nesting at all, and each resume re-opens every level, so the bound
// keeps reading linear in the size of the file.
constexpr std::size_t max_resume_depth = 32;

// Collects the top object's keys as the parser meets them. The parser
// stops at a number out of range; the caller then resumes just after it
// with a short text that re-opens the levels the number lay in, whose
// events this reader follows without taking them for the file's.
class TopObjectReader : public json::json_sax_t {
public:
    explicit TopObjectReader(StoreText& out) : out_(out) {}

    bool top_is_object() const { return top_is_object_; }

    // Where the parser stopped at a number out of range, just past it and
    // counted from the start of the text it was given; nothing if it did not.
    std::optional<std::size_t> take_overflow_end() { return std::exchange(overflow_end_, std::nullopt); }

    // The text that re-opens the levels now open, with a null standing for
    // the number, and the number of parser events it gives.
    std::pair<std::string, int> reopening() const {
        std::string text;
        int events = 1;
        for (char kind : open_) {
            text += kind == '{' ? "{\"\":" : "[";
            events += kind == '{' ? 2 : 1;
        }
        return {text + "null", events};
    }

    // The next text begins at `offset` in the file with `events` events of
    // re-opening.
    void resume(std::size_t offset, int events) {
        open_.clear();
        offset_ = offset;
        replay_ = events;
    }

    bool null() override { return value(nullptr); }
    bool boolean(bool b) override { return value(b); }
    bool number_integer(number_integer_t n) override { return value(n); }
    bool number_unsigned(number_unsigned_t n) override { return value(n); }
    bool number_float(number_float_t x, const string_t&) override { return value(x); }
    bool string(string_t& s) override { return value(std::move(s)); }
    bool binary(binary_t&) override { return value(nullptr); }  // JSON text has none

    bool start_object(std::size_t) override { return open('{', "object"); }
    bool start_array(std::size_t) override { return open('[', "array"); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        if (replaying()) return true;
        if (open_.size() == 1) key_ = k;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& last_token,
                     const nlohmann::detail::exception& e) override {
        if (e.id == number_overflow_id && top_is_object_ && !open_.empty()) {
            if (open_.size() > max_resume_depth) {
                out_.error = "does not parse (a number out of range more than " + std::to_string(max_resume_depth) +
                             " levels deep, at byte " + std::to_string(offset_ + position) + ")";
                return false;
            }
            if (open_.size() == 1) drop("number out of range");
            overflow_end_ = position;
            return false;
        }
        // Without the library's "[json.exception.parse_error.101] ".
        std::string what = e.what();
        if (auto id_end = what.find("] "); what.rfind("[json.exception.", 0) == 0 && id_end != std::string::npos)
            what.erase(0, id_end + 2);
        // The parser quotes what it last read whole, however long it is.
        if (auto at = what.find(last_token); !last_token.empty() && at != std::string::npos) {
            what.replace(at, last_token.size(), excerpt(last_token));
        } else {
            what = excerpt(what, 200);
        }
        // Past a resume the parser counts lines and columns from the
        // re-opening text; the byte in the file is what holds.
        if (offset_ > 0)
            what = std::regex_replace(what, std::regex(" at line [0-9]+, column [0-9]+"),
                                      " at byte " + std::to_string(offset_ + position));
        out_.error = "does not parse (" + what + ")";
        return false;
    }

private:
    bool replaying() {
        if (replay_ == 0) return false;
        --replay_;
        return true;
    }

    bool at_top_key() const { return top_is_object_ && open_.size() == 1; }

    void keep(json v) {
        out_.values[key_] = std::move(v);
        out_.dropped.erase(key_);
    }

    void drop(std::string what) {
        out_.values.erase(key_);
        out_.dropped[key_] = std::move(what);
    }

    bool value(json v) {
        if (replaying() || !at_top_key()) return true;
        if (is_held(v)) {
            keep(std::move(v));
        } else {
            drop(v.type_name());
        }
        return true;
    }

    bool open(char kind, const char* name) {
        if (!replaying()) {
            if (open_.empty()) {
                top_is_object_ = kind == '{';
            } else if (at_top_key()) {
                drop(name);
            }
        }
        open_.push_back(kind);
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    StoreText& out_;
    std::vector<char> open_;  // '{' or '[' for each level now open
    std::string key_;         // the top object's key being read
    bool top_is_object_ = false;
    int replay_ = 0;
    std::size_t offset_ = 0;
    std::optional<std::size_t> overflow_end_;
};

}  // namespace

bool is_held(const json& value) {
    if (value.is_number_float()) return std::isfinite(value.get<double>());
    return value.is_number() || value.is_string() || value.is_boolean();
}

std::string excerpt(std::string_view text, std::size_t limit) {
    std::string out;
    for (unsigned char c : text.substr(0, limit)) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (text.size() > limit) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

StoreText parse_store_text(std::string_view bytes) {
    StoreText out;
    // The parser takes a NUL byte for the end of the text, which would hide
    // whatever follows; JSON has no place for one anywhere.
    if (auto nul = bytes.find('\0'); nul != std::string_view::npos) {
        out.error = "does not parse (a NUL byte at byte " + std::to_string(nul) + ")";
        return out;
    }

    // Resuming writes the re-opening text over bytes already read, just
    // before the rest: every level it re-opens was opened in those bytes by
    // text at least as long, and the number itself is longer than "null".
    std::string text(bytes);
    std::size_t begin = 0;
    TopObjectReader reader(out);
    while (!json::sax_parse(text.data() + begin, text.data() + text.size(), &reader)) {
        std::optional<std::size_t> overflow_end = reader.take_overflow_end();
        if (!overflow_end) break;
        auto [reopen, events] = reader.reopening();
        if (reopen.size() > *overflow_end) {
            out.error = "does not parse (a number out of range that cannot be skipped)";
            break;
        }
        begin += *overflow_end - reopen.size();
        text.replace(begin, reopen.size(), reopen);
        reader.resume(begin, events);
    }
    if (!out.error && !reader.top_is_object()) out.error = "does not hold a JSON object";
    if (out.error) {
        out.values.clear();
        out.dropped.clear();
    }
    return out;
}

}  // namespace rt
