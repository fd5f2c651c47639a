/*
 * Makes random ids and secrets and checks a presented secret against a stored hash, with OpenSSL
 * doing the random and hash work and ToHex writing the bytes as lower-case hex.
 */
#include "server/src/secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

namespace vserver {
namespace {

std::string ToHex(std::span<const unsigned char> bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        // High half first: 0xa3 becomes "a3".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

template <std::size_t N>
std::string RandomHex() {
    std::array<unsigned char, N> bytes{};
    // Throwing here keeps the zero-filled array from being handed out as an id or secret.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the random source failed");
    }
    return ToHex(bytes);
}

}  // namespace

std::string NewId() {
    return RandomHex<16>();
}

std::string NewSecret() {
    return RandomHex<32>();
}

std::string HashSecret(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return ToHex(digest);
}

bool SecretMatches(std::string_view secret, std::string_view storedHash) {
    const std::string hash = HashSecret(secret);
    // Sizes are compared first because CRYPTO_memcmp reads the same length from both; its time
    // does not depend on where they differ.
    return hash.size() == storedHash.size() && CRYPTO_memcmp(hash.data(), storedHash.data(), hash.size()) == 0;
}

}  // namespace vserver
