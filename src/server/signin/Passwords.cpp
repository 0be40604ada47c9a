/*
 * Hashes and checks passwords with libsodium, whose text form keeps salt and cost beside the hash,
 * so that checking needs no settings.
 */
#include "server/signin/Passwords.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zentara::server {

std::string HashPassword(std::string_view password, PasswordCost cost) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // sodium_init answers 1 when it has run before, so only a negative result is a failure.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash.data(), password.data(), password.size(), cost.passes, cost.memoryBytes) != 0)
        throw std::runtime_error("The password could not be hashed.");
    return hash.data();
}

// A failed initialisation or an unreadable hash counts as no match.
bool PasswordMatches(std::string_view password, const std::string& hash) {
    return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace zentara::server
