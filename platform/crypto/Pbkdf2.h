#pragma once
// Password-based key derivation (PBKDF2, RFC 8018) with HMAC-SHA1 as the PRF.
// Password and salt are taken as raw bytes, exactly as given: no text encoding,
// trimming or normalisation happens here, so a key depends on every byte.
// Errors: throws std::invalid_argument for out-of-range sizes or counts, CryptoError when the
// backend fails.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/crypto/SecretBytes.h"

namespace mg {

/// Iterations and output length of the save file's key.
inline constexpr int Aes128KeyIterations = 1000;
inline constexpr std::size_t Aes128KeyLength = 16;

/// PBKDF2-HMAC-SHA1 of `password` and `salt`: `keyLength` bytes after `iterations` rounds.
/// iterations and keyLength must be at least 1 (std::invalid_argument); a backend failure is a CryptoError.
SecretBytes Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                           int iterations, std::size_t keyLength);

/// The AES-128 key of the save file: PBKDF2-HMAC-SHA1 with 1000 iterations and 16 bytes of output.
inline SecretBytes DeriveAes128Key(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt) {
  return Pbkdf2HmacSha1(password, salt, Aes128KeyIterations, Aes128KeyLength);
}

}  // namespace mg
