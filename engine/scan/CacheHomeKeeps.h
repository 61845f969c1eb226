#pragma once

#include <string_view>

// What some applications keep in their cache home although it is no cache, by its path
// there: a login, a configuration. A scan leaves it alone as it does a kept entry, and lists
// what else the application's folder holds.
namespace CacheHomeKeeps {

inline constexpr std::string_view paths[] = {
    "huggingface/token",         // the Hugging Face hub's login
    "huggingface/stored_tokens", // its other logins
    "huggingface/accelerate",    // Accelerate's configuration of the user's machines
};

} // namespace CacheHomeKeeps
