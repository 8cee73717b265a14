#pragma once
// AES with a 128-bit key in CBC mode, PKCS7 padding, as one-shot calls over
// whole buffers. Decryption is strict: a wrong length or bad padding is a
// CorruptDataError, never a crash and never silently truncated output.
// Errors: throws CorruptDataError for undecodable input, std::invalid_argument for a wrong key or
// IV size, CryptoError when the backend fails.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mg {

inline constexpr std::size_t AesBlockSize = 16;
inline constexpr std::size_t Aes128KeySize = 16;

/// Ciphertext length for `plainLength` bytes: PKCS7 always adds 1..16 bytes, so the next multiple of 16 above.
constexpr std::size_t Aes128CbcCipherLength(std::size_t plainLength) {
  return (plainLength / AesBlockSize + 1) * AesBlockSize;
}

/// Encrypts `plain` and appends the ciphertext to `out` (so a caller can put the IV in front first).
/// `key` and `iv` must be 16 bytes each (std::invalid_argument); a backend failure is a CryptoError.
void Aes128CbcEncryptAppend(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out);
/// Encrypts `plain`; the result is Aes128CbcCipherLength(plain.size()) bytes.
std::vector<std::uint8_t> Aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> plain);
/// Decrypts and strips the padding. CorruptDataError when the length is zero or not a multiple of 16,
/// or when the padding is not 1..16 bytes all equal to their count.
std::vector<std::uint8_t> Aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> cipher);

}  // namespace mg
