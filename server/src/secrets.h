#pragma once
// Ids and upload secrets this server hands out. Only a secret's hash is ever stored; a secret is a
// long random value, so a plain SHA-256 serves (there is nothing to guess as with a password).
#include <string>
#include <string_view>

namespace vserver {

// 32 lower-case hexadecimal digits from the system's random source; throws std::runtime_error
// when that source fails.
std::string NewId();
// 64 lower-case hexadecimal digits, as NewId.
std::string NewSecret();
// SHA-256 of the secret, in lower-case hexadecimal.
std::string HashSecret(std::string_view secret);
// Compares the secret's hash with the stored one in time independent of where they differ.
bool SecretMatches(std::string_view secret, std::string_view storedHash);

}  // namespace vserver
