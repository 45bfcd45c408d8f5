#pragma once

// The rating prompt's texts, used as they stand.
namespace shell::rating_texts {

// The first of the six texts the prompt is created from.
inline constexpr const char* first = "";
inline constexpr const char* title = "Rate This App";
inline constexpr const char* create_message = "If you like this app, please rate it!";
inline constexpr const char* rate_now = "Rate Now";
inline constexpr const char* ask_later = "Ask Me Later";
inline constexpr const char* never = "Don't ask again";
// The message of the prompt that the rating button and the totals page show.
inline constexpr const char* prompt_message = "Please rate my app!";

}  // namespace shell::rating_texts
