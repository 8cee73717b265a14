#pragma once
// The save document to the bytes of the save file and back:
//
//   file  := iv (16 random bytes) || AES-128-CBC-PKCS7(key, iv, chunks)
//   chunks := the chunked LZ4 stream of one BSON document, the save document
//
// The key is PBKDF2-HMAC-SHA1 (1000 rounds, 16 bytes) of the packaged resource "Keys/save",
// taken byte for byte, and the salt of the SaveKeySettings settings. A file that does not
// decode is tried as the document written as UTF-16LE JSON text.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/SecretBytes.h"
#include "platform/reflect/Json.h"

namespace mg {

class Resources;

using SaveBytes = std::vector<std::uint8_t>;
using SaveIv = std::array<std::uint8_t, AesBlockSize>;

/// The settings beside the key resource.
struct SaveKeySettings {
  /// The 8-byte salt, as 16 hex digits.
  std::string Salt;
  static auto Describe();
};

class ISavePacker {
 public:
  virtual ~ISavePacker() = default;
  /// The file bytes of a document; std::runtime_error without a key. Safe on any thread.
  virtual SaveBytes Pack(const Json& document) const = 0;
  /// The document of file bytes; CorruptDataError when neither the packed nor the text form reads,
  /// its message "packed: <why>; as text: <why>".
  virtual Json Unpack(std::span<const std::uint8_t> raw) const = 0;
};

class SavePacker final : public ISavePacker {
 public:
  /// Loads the key resource "Keys/save" and the salt of "Settings/SaveKeySettings" from
  /// `resources`; without them, logs an error and keeps no key.
  explicit SavePacker(const Resources& resources);
  /// A packer over the given password and salt (an empty password or one under 8 bytes is no key).
  SavePacker(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt);

  bool HasKey() const { return key_.has_value(); }
  /// The derived key, for the known-answer test; never log it.
  const SecretBytes* Key() const { return key_ ? &*key_ : nullptr; }

  SaveBytes Pack(const Json& document) const override;
  /// Packs behind a given vector (pinned files in tests).
  SaveBytes PackWithIv(const Json& document, std::span<const std::uint8_t> iv) const;
  /// The file bytes of a document already encoded as BSON, behind a given vector.
  SaveBytes PackEncoded(std::span<const std::uint8_t> bson, std::span<const std::uint8_t> iv) const;
  Json Unpack(std::span<const std::uint8_t> raw) const override;
  /// Only the packed form: CorruptDataError on any failure, no text fallback.
  Json UnpackPacked(std::span<const std::uint8_t> raw) const;
  /// Only the text form: UTF-16LE JSON text, with or without a byte-order mark.
  static Json UnpackText(std::span<const std::uint8_t> raw);

  /// The resource that holds the password.
  static constexpr const char* KeyResource = "Keys/save";
  /// The resource that holds the salt.
  static constexpr const char* SaltResource = "Settings/SaveKeySettings";
  static constexpr std::size_t MinimumPasswordLength = 8;
  static constexpr std::size_t SaltLength = 8;

 private:
  void Derive(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt);
  std::optional<SecretBytes> key_;
};

/// UTF-16LE text as UTF-8; CorruptDataError for an odd length or a broken surrogate pair.
std::string DecodeUtf16Le(std::span<const std::uint8_t> raw);

}  // namespace mg
