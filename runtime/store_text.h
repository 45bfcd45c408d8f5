#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads the text of a store file: one JSON object and nothing else but
// whitespace, whose keys each hold a number, a text or a true/false value.
namespace rt {

struct StoreText {
    // Set when the text is not one JSON object: the file as a whole is bad,
    // and `values` and `dropped` are empty.
    std::optional<std::string> error;
    std::map<std::string, nlohmann::json> values;
    // The keys whose last value the store cannot hold, each with what it
    // was ("null", "array", "object", "number out of range").
    std::map<std::string, std::string> dropped;
};

StoreText parse_store_text(std::string_view bytes);

// Numbers, texts and true/false values; JSON cannot spell a non-finite number.
bool is_held(const nlohmann::json& value);

// At most `limit` bytes of `text`, each byte outside printable ASCII written
// as \xHH, and "... (<n> bytes)" after a text that was cut: safe to quote in
// a short one-line message.
std::string excerpt(std::string_view text, std::size_t limit = 40);

}  // namespace rt
