#pragma once
// Key material: a byte buffer that is wiped when it goes away, and that has no
// stream or format operator, so a key cannot end up in the log by accident.
// Errors: none.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mg {

/// Overwrites the bytes with zeros in a way the optimiser cannot drop.
void SecureWipe(std::span<std::uint8_t> bytes) noexcept;

/// A fixed-size secret (a derived key). Copies are independent and each is wiped on destruction;
/// a moved-from SecretBytes is empty.
class SecretBytes {
 public:
  SecretBytes() = default;
  /// A zero-filled secret of `size` bytes.
  explicit SecretBytes(std::size_t size) : bytes_(size, 0) {}
  /// Takes a copy of `bytes` (the caller wipes its own buffer).
  explicit SecretBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
  /// Copies are secrets too (each wipes its own bytes); a moved-from secret is empty, and
  /// assigning over one wipes the old bytes first.
  SecretBytes(const SecretBytes&) = default;
  SecretBytes(SecretBytes&& other) noexcept : bytes_(std::move(other.bytes_)) { other.bytes_.clear(); }
  SecretBytes& operator=(const SecretBytes& other) {
    if (this != &other) {
      Wipe();
      bytes_ = other.bytes_;
    }
    return *this;
  }
  SecretBytes& operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
      Wipe();
      bytes_ = std::move(other.bytes_);
      other.bytes_.clear();
    }
    return *this;
  }
  ~SecretBytes() { Wipe(); }

  /// The bytes, for the cipher calls only: never log, print or copy them into a plain buffer.
  std::size_t Size() const { return bytes_.size(); }
  bool Empty() const { return bytes_.empty(); }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  /// Writable, for a cipher or a key derivation filling the secret in place.
  std::span<std::uint8_t> MutableBytes() { return bytes_; }

  /// Constant-time comparison (for tests and key checks).
  bool Equals(std::span<const std::uint8_t> other) const;

 private:
  void Wipe() noexcept { SecureWipe(bytes_); }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace mg
