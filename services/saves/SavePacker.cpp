#include "services/saves/SavePacker.h"

#include <algorithm>
#include <stdexcept>

#include "platform/bson/Bson.h"
#include "platform/compress/ChunkedLz4Reader.h"
#include "platform/compress/ChunkedLz4Writer.h"
#include "platform/compress/CorruptDataError.h"
#include "platform/crypto/Bytes.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/RandomBytes.h"
#include "platform/log/Log.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/reflect/ParseJson.h"
#include "platform/scene/Resources.h"
#include "platform/text/Hex.h"
#include "platform/text/Utf8.h"

namespace mg {

auto SaveKeySettings::Describe() { return Fields(Field("Salt", &SaveKeySettings::Salt)); }

namespace {

// The work buffers of packing, kept per thread (saves are packed on the serial worker): a save of a
// few MiB written again and again would otherwise take fresh memory, and fault its pages in, every
// time. Only the finished file is new memory.
struct PackScratch {
  std::vector<std::uint8_t> bson;
  std::vector<std::uint8_t> stream;  // room for the stream; only its first part is the last one written
};

PackScratch& Scratch() {
  thread_local PackScratch scratch;
  return scratch;
}

void LogNoKey() {
  LogError(std::string("Cannot read Savegame encryption key file resource '") + SavePacker::KeyResource +
           "'. Savegame save and loading will fail.");
}
}  // namespace

SavePacker::SavePacker(const Resources& resources) {
  std::optional<std::string> password;
  std::vector<std::uint8_t> salt;
  try {
    password = resources.TryLoadText(KeyResource);
    SaveKeySettings settings;
    ReadResult result = ReadJson(Json(resources.LoadJson(SaltResource)), settings);
    if (!result.Ok()) throw std::runtime_error(result.ToString());
    salt = HexDecode(settings.Salt);
  } catch (const std::exception& error) {
    LogErrorF("The save key's salt setting '{}' is unusable: {}", SaltResource, error.what());
    salt.clear();
  }
  if (!password || password->size() < MinimumPasswordLength || salt.size() != SaltLength) {
    LogNoKey();
    return;
  }
  Derive(AsBytes(*password), salt);
  SecureWipe(std::span(reinterpret_cast<std::uint8_t*>(password->data()), password->size()));
}

SavePacker::SavePacker(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt) {
  if (password.size() < MinimumPasswordLength) {
    LogNoKey();
    return;
  }
  Derive(password, salt);
}

void SavePacker::Derive(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt) {
  key_ = DeriveAes128Key(password, salt);
}

SaveBytes SavePacker::Pack(const Json& document) const {
  const auto iv = RandomIv();
  return PackWithIv(document, iv);
}

SaveBytes SavePacker::PackWithIv(const Json& document, std::span<const std::uint8_t> iv) const {
  if (!key_) throw std::runtime_error("The save cannot be packed: there is no save key");
  if (iv.size() != AesBlockSize) throw std::invalid_argument("The save's vector must be 16 bytes");
  PackScratch& scratch = Scratch();
  JsonToBson(document, scratch.bson);
  return PackEncoded(scratch.bson, iv);
}

SaveBytes SavePacker::PackEncoded(std::span<const std::uint8_t> bson, std::span<const std::uint8_t> iv) const {
  if (!key_) throw std::runtime_error("The save cannot be packed: there is no save key");
  if (iv.size() != AesBlockSize) throw std::invalid_argument("The save's vector must be 16 bytes");
  // The stream's room only ever grows, so after the first save nothing clears or faults it in.
  std::vector<std::uint8_t>& room = Scratch().stream;
  const std::size_t needed = ChunkedLz4Writer::MaxStreamSize(bson.size());
  if (room.size() < needed) room.assign(needed, 0);  // what it held is not needed
  const auto stream = std::span<const std::uint8_t>(room).first(ChunkedLz4Writer::CompressInto(bson, room));
  SaveBytes file;
  file.reserve(AesBlockSize + Aes128CbcCipherLength(stream.size()));
  file.resize(AesBlockSize);
  std::copy(iv.begin(), iv.end(), file.begin());
  Aes128CbcEncryptAppend(key_->Bytes(), iv, stream, file);
  return file;
}

Json SavePacker::UnpackPacked(std::span<const std::uint8_t> raw) const {
  if (!key_) throw CorruptDataError("There is no save key");
  if (raw.size() < 2 * AesBlockSize) throw CorruptDataError("The save file is too short");
  const auto stream = Aes128CbcDecrypt(key_->Bytes(), raw.first(AesBlockSize), raw.subspan(AesBlockSize));
  const auto bson = ChunkedLz4Reader::Decompress(stream);
  BsonReadOptions options;
  options.duplicateKeys = BsonDuplicateKeys::Reject;
  return BsonToOrderedJson(bson, options);
}

std::string DecodeUtf16Le(std::span<const std::uint8_t> raw) {
  if (raw.size() % 2 != 0) throw CorruptDataError("UTF-16 text of an odd length");
  std::string out;
  out.reserve(raw.size() / 2);
  auto unit = [&](std::size_t i) { return static_cast<std::uint32_t>(raw[i] | (raw[i + 1] << 8)); };
  for (std::size_t i = 0; i < raw.size(); i += 2) {
    std::uint32_t code = unit(i);
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (i + 2 >= raw.size()) throw CorruptDataError("A broken UTF-16 surrogate pair");
      const std::uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) throw CorruptDataError("A broken UTF-16 surrogate pair");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      throw CorruptDataError("A broken UTF-16 surrogate pair");
    }
    AppendUtf8(out, code);
  }
  return out;
}

Json SavePacker::UnpackText(std::span<const std::uint8_t> raw) {
  std::string text = DecodeUtf16Le(raw);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string error;
  std::optional<Json> document = ParseJson(text, &error);
  if (!document) throw CorruptDataError("The save file is neither a packed save nor JSON text: " + error);
  if (!document->is_object()) throw CorruptDataError("The save text is not a JSON object");
  return std::move(*document);
}

Json SavePacker::Unpack(std::span<const std::uint8_t> raw) const {
  // The packed form's failure is usually the real cause: a damaged file also fails as text,
  // and that second error alone would hide what broke.
  std::string packedError;
  try {
    return UnpackPacked(raw);
  } catch (const CorruptDataError& error) {
    packedError = error.what();
    LogWarningF("Can not decrypt save. May be, raw data is a text string (packed: {})", packedError);
  }
  try {
    return UnpackText(raw);
  } catch (const std::exception& error) {
    throw CorruptDataError("packed: " + packedError + "; as text: " + error.what());
  }
}

}  // namespace mg
