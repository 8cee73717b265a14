#pragma once
// Cryptographically strong random bytes from OpenSSL's generator (IVs, nonces).
// Game randomness goes through the injectable random source instead.
// Errors: throws CryptoError when the generator cannot deliver; it never hands out weak bytes.
#include <array>
#include <cstdint>
#include <span>

#include "platform/crypto/Aes128Cbc.h"

namespace mg {

/// Fills `out` with random bytes; a CryptoError when the generator cannot deliver (never weak bytes).
void RandomBytes(std::span<std::uint8_t> out);

/// A fresh random 16-byte initialisation vector.
std::array<std::uint8_t, AesBlockSize> RandomIv();

}  // namespace mg
