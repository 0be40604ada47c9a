/*
 * Makes random secrets and SHA-256 digests with libsodium, both 32 bytes that ToHex writes in the
 * form IsSecret accepts.
 */
#include "protocol/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zentara::protocol {
namespace {

using Bits256 = std::array<unsigned char, crypto_hash_sha256_BYTES>;

std::string ToHex(const Bits256& bits) {
    // The extra place is for the terminating zero that sodium_bin2hex writes after the 64 digits.
    std::array<char, SecretLength + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), bits.data(), bits.size());
}

} // namespace

std::string NewSecret() {
    // Repeating this on each call does no harm: libsodium answers 1 when it is already
    // initialised, and only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The system has no secure random source.");
    Bits256 bits{};
    randombytes_buf(bits.data(), bits.size());
    return ToHex(bits);
}

bool IsSecret(std::string_view text) {
    return text.size() == SecretLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string Sha256Hex(std::string_view bytes) {
    Bits256 digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return ToHex(digest);
}

} // namespace zentara::protocol
