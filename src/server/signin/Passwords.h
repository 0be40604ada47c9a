#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentara::server {

/// The price of one password hash (Argon2id). A stored hash remembers its own, so it can be raised any time.
struct PasswordCost {
    unsigned passes = 2;
    size_t memoryBytes = size_t{19} * 1024 * 1024;

    /// No protection at all; for tests, which sign up players by the hundred.
    static constexpr PasswordCost Trivial() { return {1, size_t{8} * 1024}; }
};

/// Slow on purpose: keep both off the serving thread.
std::string HashPassword(std::string_view password, PasswordCost cost);
bool PasswordMatches(std::string_view password, const std::string& hash);

} // namespace zentara::server
