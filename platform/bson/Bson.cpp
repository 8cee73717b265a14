#include "platform/bson/Bson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/compress/CorruptDataError.h"
#include "platform/text/Utf8.h"

namespace mg {
namespace {

// ---- writing ----

[[noreturn]] void ThrowTooLarge() { throw std::invalid_argument("BSON document too large"); }

// BSON lengths are signed 32-bit, so nothing can be larger than this.
constexpr std::size_t MaxDocumentSize = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Array members are keyed "0", "1", ...: the key is kept as text and counted up in place.
class IndexKey {
 public:
  std::string_view View() const { return {digits_ + start_, sizeof digits_ - start_}; }
  void Next() {
    std::size_t i = sizeof digits_;
    while (i > start_) {
      --i;
      if (digits_[i] != '9') {
        ++digits_[i];
        return;
      }
      digits_[i] = '0';
    }
    digits_[--start_] = '1';
  }

 private:
  char digits_[20] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                      '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
  std::size_t start_ = sizeof digits_ - 1;
};

bool IsDateKey(const std::string& key) { return key.size() == 5 && std::memcmp(key.data(), BsonDateKey, 5) == 0; }

template <typename T>
void StoreLittleEndian(std::uint8_t* out, T value) {
  std::uint8_t bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof value);
  std::memcpy(out, bytes, sizeof value);
}

// Keys and most strings are a few bytes long; fixed-size moves beat a call into memcpy there.
std::uint8_t* CopyBytes(std::uint8_t* out, const char* data, std::size_t length) {
  if (length >= 8 && length <= 16) {
    std::memcpy(out, data, 8);
    std::memcpy(out + length - 8, data + length - 8, 8);
  } else if (length >= 4 && length < 8) {
    std::memcpy(out, data, 4);
    std::memcpy(out + length - 4, data + length - 4, 4);
  } else if (length < 4) {
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<std::uint8_t>(data[i]);
  } else {
    std::memcpy(out, data, length);
  }
  return out + length;
}

// Where a writer's bytes go: plain memory that grows without clearing the new room (the result is
// copied out at its size), or a caller's vector that is kept from call to call.
class MallocStorage {
 public:
  std::uint8_t* Resize(std::size_t capacity) {
    auto* grown = static_cast<std::uint8_t*>(std::realloc(memory_.get(), capacity));
    if (!grown) throw std::bad_alloc();
    (void)memory_.release();
    memory_.reset(grown);
    return grown;
  }
  std::vector<std::uint8_t> Finish(std::size_t size) && { return std::vector<std::uint8_t>(memory_.get(), memory_.get() + size); }

 private:
  struct Free {
    void operator()(std::uint8_t* memory) const { std::free(memory); }
  };
  std::unique_ptr<std::uint8_t, Free> memory_;
};

class VectorStorage {
 public:
  explicit VectorStorage(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::uint8_t* Resize(std::size_t capacity) {
    bytes_.resize(capacity);
    return bytes_.data();
  }
  void Finish(std::size_t size) && { bytes_.resize(size); }

 private:
  std::vector<std::uint8_t>& bytes_;
};

// Writes elements straight into a byte buffer; a document's length is written once its end is known.
// Every element first makes room for all of its own bytes, so the stores after that need no checks.
template <typename Storage>
class BsonWriter {
 public:
  BsonWriter(Storage storage, std::size_t expectedSize) : storage_(std::move(storage)) {
    Resize(0, std::max<std::size_t>(expectedSize, 256));
  }

  template <typename Json>
  void Members(const Json& object, int depth) {
    const std::size_t start = BeginDocument();
    for (const auto& [key, value] : *object.template get_ptr<const typename Json::object_t*>()) {
      CheckKey(key);
      Element(key, value, depth);
    }
    EndDocument(start);
  }

  auto Finish() && { return std::move(storage_).Finish(Size()); }

 private:
  template <typename Json>
  void Elements(const Json& list, int depth) {
    const std::size_t start = BeginDocument();
    IndexKey key;
    for (const auto& value : *list.template get_ptr<const typename Json::array_t*>()) {
      Element(key.View(), value, depth);
      key.Next();
    }
    EndDocument(start);
  }

  template <typename Json>
  void Element(std::string_view key, const Json& value, int depth) {
    using Type = nlohmann::detail::value_t;
    switch (value.type()) {
      case Type::object: {
        const auto& members = *value.template get_ptr<const typename Json::object_t*>();
        if (members.size() == 1 && IsDateKey(members.begin()->first)) {
          Put(Header(0x09, key, 8), DateMilliseconds(members.begin()->second));
          return;
        }
        if (depth + 1 > BsonMaxDepth) throw std::invalid_argument("JSON nested too deeply for BSON");
        at_ = Header(0x03, key, 0);
        Members(value, depth + 1);
        return;
      }
      case Type::array:
        if (depth + 1 > BsonMaxDepth) throw std::invalid_argument("JSON nested too deeply for BSON");
        at_ = Header(0x04, key, 0);
        Elements(value, depth + 1);
        return;
      case Type::string: {
        const auto& text = *value.template get_ptr<const typename Json::string_t*>();
        if (!IsValidUtf8(text, Utf8Nul::ByteOrC080))
          throw std::invalid_argument(fmt::format("String at key \"{}\" is not valid UTF-8", key));
        if (text.size() >= MaxDocumentSize) ThrowTooLarge();
        std::uint8_t* out = Header(0x02, key, 4 + text.size() + 1);
        StoreLittleEndian(out, static_cast<std::int32_t>(text.size() + 1));
        out = CopyBytes(out + 4, text.data(), text.size());
        *out++ = 0;
        at_ = out;
        return;
      }
      case Type::boolean: {
        std::uint8_t* out = Header(0x08, key, 1);
        *out++ = *value.template get_ptr<const typename Json::boolean_t*>() ? 1 : 0;
        at_ = out;
        return;
      }
      case Type::null:
        at_ = Header(0x0A, key, 0);
        return;
      case Type::number_float:
        Put(Header(0x01, key, 8), static_cast<double>(*value.template get_ptr<const typename Json::number_float_t*>()));
        return;
      case Type::number_unsigned: {
        const std::uint64_t number = *value.template get_ptr<const typename Json::number_unsigned_t*>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
          throw std::invalid_argument(fmt::format("Integer at key \"{}\" does not fit in int64", key));
        Integer(key, static_cast<std::int64_t>(number));
        return;
      }
      case Type::number_integer:
        Integer(key, *value.template get_ptr<const typename Json::number_integer_t*>());
        return;
      case Type::binary:
      case Type::discarded:
        break;
    }
    throw std::invalid_argument(fmt::format("Value at key \"{}\" has no BSON form", key));
  }

  template <typename Json>
  static std::int64_t DateMilliseconds(const Json& value) {
    if (value.is_number_integer()) {
      if (!value.is_number_unsigned()) return *value.template get_ptr<const typename Json::number_integer_t*>();
      const std::uint64_t number = *value.template get_ptr<const typename Json::number_unsigned_t*>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return static_cast<std::int64_t>(number);
    }
    throw std::invalid_argument("A \"$date\" value must be integer milliseconds");
  }

  void Integer(std::string_view key, std::int64_t number) {
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
      Put(Header(0x10, key, 4), static_cast<std::int32_t>(number));
    else
      Put(Header(0x12, key, 8), number);
  }

  static void CheckKey(std::string_view key) {
    if (IsValidUtf8(key, Utf8Nul::Refused)) return;
    if (key.find('\0') != std::string_view::npos) throw std::invalid_argument("BSON keys cannot hold a NUL character");
    throw std::invalid_argument("BSON key is not valid UTF-8");
  }

  // Writes the type byte and key of an element after making room for `payload` bytes more;
  // returns where the payload goes. The caller moves at_ past what it writes there.
  std::uint8_t* Header(std::uint8_t type, std::string_view key, std::size_t payload) {
    Reserve(1 + key.size() + 1 + payload);
    std::uint8_t* out = at_;
    *out++ = type;
    out = CopyBytes(out, key.data(), key.size());
    *out++ = 0;
    return out;
  }

  template <typename T>
  void Put(std::uint8_t* out, T value) {
    StoreLittleEndian(out, value);
    at_ = out + sizeof value;
  }

  // A document starts with its length, which is not known yet; returns where to write it.
  std::size_t BeginDocument() {
    Reserve(4);
    const std::size_t start = Size();
    at_ += 4;
    return start;
  }

  void EndDocument(std::size_t start) {
    Reserve(1);
    *at_++ = 0;
    StoreLittleEndian(base_ + start, static_cast<std::int32_t>(Size() - start));
  }

  std::size_t Size() const { return static_cast<std::size_t>(at_ - base_); }

  void Reserve(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) Grow(bytes);
  }

  void Grow(std::size_t bytes) {
    const std::size_t size = Size();
    if (bytes > MaxDocumentSize - size) ThrowTooLarge();
    const auto capacity = static_cast<std::size_t>(end_ - base_);
    Resize(size, std::min(std::max(capacity * 2, size + bytes), MaxDocumentSize));
  }

  void Resize(std::size_t size, std::size_t capacity) {
    base_ = storage_.Resize(capacity);
    at_ = base_ + size;
    end_ = base_ + capacity;
  }

  Storage storage_;
  std::uint8_t* base_ = nullptr;
  std::uint8_t* at_ = nullptr;   // the next byte to write
  std::uint8_t* end_ = nullptr;  // the end of the room made so far
};

template <typename Json>
void CheckRoot(const Json& document) {
  if (!document.is_object()) throw std::invalid_argument("A BSON document must be a JSON object");
  if (BsonDateTimeMs(document)) throw std::invalid_argument("A BSON root cannot be a date-time");
}

template <typename Json>
void EncodeInto(const Json& document, std::vector<std::uint8_t>& out) {
  try {
    CheckRoot(document);
    // The vector's own room is the first guess: a buffer kept for the same document is already right.
    BsonWriter<VectorStorage> writer(VectorStorage(out), std::max(out.size(), out.capacity()));
    writer.Members(document, 1);
    std::move(writer).Finish();
  } catch (...) {
    out.clear();
    throw;
  }
}

template <typename Json>
std::vector<std::uint8_t> Encode(const Json& document) {
  CheckRoot(document);
  // The same documents (a save above all) are written again and again at much the same size, so
  // the last size written on this thread sizes the work buffer: growing it from a guess would copy
  // it several times over. The result is copied out at its exact size, so a poor guess costs no
  // memory beyond the call.
  thread_local std::size_t lastSize = 0;
  BsonWriter<MallocStorage> writer(MallocStorage(), lastSize + lastSize / 4);
  writer.Members(document, 1);
  std::vector<std::uint8_t> bytes = std::move(writer).Finish();
  lastSize = bytes.size();
  return bytes;
}

// ---- reading ----

template <typename T>
T LoadLittleEndian(const std::uint8_t* in) {
  std::uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, in, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

// Adds a member unless its key is there already (then returns false).
// An ordered object looks keys up one by one, so a large one gets a hash index; without it a
// document with many keys (the pending rewards map) would decode in quadratic time. The index
// holds views of the keys in the input, which outlives the decode (the members' own strings move
// when the object grows).
template <typename Json>
class MemberAppender {
 public:
  explicit MemberAppender(Json& object) : members_(object.template get_ref<typename Json::object_t&>()) {}

  /// The new member's value (null), or nullptr when the key is there already.
  Json* TryAppend(std::string_view inputKey) {
    if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
      if (index_.empty() && count_ < IndexFrom) {
        for (std::size_t i = 0; i < count_; ++i)
          if (keys_[i] == inputKey) return nullptr;
        keys_[count_++] = inputKey;
        if (count_ == IndexFrom) index_.insert(keys_.begin(), keys_.end());
      } else if (!index_.insert(inputKey).second) {
        return nullptr;
      }
      return &members_.emplace_back(std::string(inputKey), nullptr).second;  // the vector's own append
    } else {
      auto [at, added] = members_.try_emplace(std::string(inputKey), nullptr);
      return added ? &at->second : nullptr;
    }
  }

 private:
  static constexpr std::size_t IndexFrom = 16;
  typename Json::object_t& members_;
  // The first keys live here, so a small object's check allocates nothing.
  std::array<std::string_view, IndexFrom> keys_;
  std::size_t count_ = 0;
  std::unordered_set<std::string_view> index_;
};

// One pass over the bytes builds the document and checks everything on the way: every length
// against the room its document has, each document's terminator at exactly its last byte, text as
// UTF-8, bools as 0 or 1, the nesting depth. Nothing is looked at twice.
template <typename Json>
class BsonReader {
 public:
  BsonReader(std::span<const std::uint8_t> bytes, const BsonReadOptions& options)
      : data_(bytes.data()), options_(options) {}

  // The document whose length field starts at `at`, `length` bytes long (checked by the caller:
  // at least 5, within its parent, ending in 0).
  void Document(std::size_t at, std::size_t length, bool isArray, int depth, Json& out) {
    out = isArray ? Json::array() : Json::object();
    const std::size_t count = CountElements(at, length);
    if (isArray) {
      out.template get_ref<typename Json::array_t&>().reserve(count);
    } else if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
      out.template get_ref<typename Json::object_t&>().reserve(count);
    }
    std::optional<MemberAppender<Json>> members;
    if (!isArray) members.emplace(out);
    const std::size_t last = at + length - 1;  // the terminator
    std::size_t pos = at + 4;
    while (pos < last) {
      const std::uint8_t type = data_[pos++];
      // Offsets in messages count from the start of the document the element is in.
      if (type == 0) throw CorruptDataError(fmt::format("BSON data is malformed at offset {}", pos - 1 - at));
      const auto* keyStart = reinterpret_cast<const char*>(data_ + pos);
      const void* nul = std::memchr(keyStart, 0, last - pos);
      if (nul == nullptr) throw CorruptDataError(fmt::format("BSON data is malformed at offset {}", pos - 1 - at));
      const std::string_view key(keyStart, static_cast<std::size_t>(static_cast<const char*>(nul) - keyStart));
      if (!IsValidUtf8(key, Utf8Nul::Refused)) throw CorruptDataError("BSON key is not valid UTF-8");
      pos += key.size() + 1;
      Json* slot = nullptr;
      Json replaced;
      if (isArray) {
        slot = &out.template get_ref<typename Json::array_t&>().emplace_back();
      } else {
        slot = members->TryAppend(key);
        if (slot == nullptr) {
          if (options_.duplicateKeys == BsonDuplicateKeys::Reject)
            throw CorruptDataError(fmt::format("BSON document holds the key \"{}\" twice", key));
          slot = &replaced;
        }
      }
      pos = Value(type, key, at, pos, last, depth, *slot);
      if (slot == &replaced) out[std::string(key)] = std::move(replaced);
    }
  }

 private:
  // Reads the value of an element of `type` that starts at `pos`, with room up to `end`; returns
  // where the next element starts.
  std::size_t Value(std::uint8_t type, std::string_view key, std::size_t documentStart, std::size_t pos,
                    std::size_t end, int depth, Json& out) {
    const std::size_t room = end - pos;
    switch (type) {
      case 0x01:
        Need(8, room, key);
        out = LoadLittleEndian<double>(data_ + pos);
        return pos + 8;
      case 0x02: {
        Need(4, room, key);
        const std::int32_t length = LoadLittleEndian<std::int32_t>(data_ + pos);
        if (length < 1 || static_cast<std::size_t>(length) > room - 4 || data_[pos + 4 + length - 1] != 0)
          throw CorruptDataError(fmt::format("BSON string at key \"{}\" is malformed", key));
        const std::string_view text(reinterpret_cast<const char*>(data_ + pos + 4), static_cast<std::size_t>(length - 1));
        if (!IsValidUtf8(text, Utf8Nul::ByteOrC080))
          throw CorruptDataError(fmt::format("BSON string at key \"{}\" is not valid UTF-8", key));
        out = std::string(text);
        return pos + 4 + static_cast<std::size_t>(length);
      }
      case 0x03:
      case 0x04: {
        if (depth + 1 > BsonMaxDepth) throw CorruptDataError("BSON document nested too deeply");
        Need(4, room, key);
        const std::int32_t length = LoadLittleEndian<std::int32_t>(data_ + pos);
        if (length < 5 || static_cast<std::size_t>(length) > room || data_[pos + length - 1] != 0)
          throw CorruptDataError(fmt::format("BSON sub-document at key \"{}\" is malformed", key));
        Document(pos, static_cast<std::size_t>(length), type == 0x04, depth + 1, out);
        return pos + static_cast<std::size_t>(length);
      }
      case 0x08: {
        Need(1, room, key);
        const std::uint8_t raw = data_[pos];
        if (raw > 1) throw CorruptDataError(fmt::format("BSON data is malformed at offset {}", pos - documentStart));
        out = raw == 1;
        return pos + 1;
      }
      case 0x09: {
        Need(8, room, key);
        // Built in place: a save holds one date a record, and a lookup by key per date shows.
        out = Json::object();
        auto& members = out.template get_ref<typename Json::object_t&>();
        const std::int64_t milliseconds = LoadLittleEndian<std::int64_t>(data_ + pos);
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>)
          members.emplace_back(BsonDateKey, milliseconds);
        else
          members.emplace(BsonDateKey, milliseconds);
        return pos + 8;
      }
      case 0x0A:
        out = nullptr;
        return pos;
      case 0x10:
        Need(4, room, key);
        out = static_cast<std::int64_t>(LoadLittleEndian<std::int32_t>(data_ + pos));
        return pos + 4;
      case 0x12:
        Need(8, room, key);
        out = LoadLittleEndian<std::int64_t>(data_ + pos);
        return pos + 8;
      default:
        break;
    }
    throw CorruptDataError(
        fmt::format("BSON element at key \"{}\" has unsupported type 0x{:02x}", key, static_cast<unsigned>(type)));
  }

  // How many elements the document seems to hold, so its container is sized once rather than grown
  // member by member. Only a hint: it stops at anything odd, which the real pass then reports.
  std::size_t CountElements(std::size_t at, std::size_t length) const {
    const std::size_t last = at + length - 1;
    std::size_t pos = at + 4, count = 0;
    while (pos < last) {
      const std::uint8_t type = data_[pos++];
      const void* nul = std::memchr(data_ + pos, 0, last - pos);
      if (type == 0 || nul == nullptr) break;
      pos = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data_) + 1;
      std::size_t size = 0;
      switch (type) {
        case 0x01: case 0x09: case 0x12: size = 8; break;
        case 0x10: size = 4; break;
        case 0x08: size = 1; break;
        case 0x0A: size = 0; break;
        case 0x02: case 0x03: case 0x04: {
          if (last - pos < 4) return count;
          const std::int32_t declared = LoadLittleEndian<std::int32_t>(data_ + pos);
          if (declared < 1) return count;
          size = static_cast<std::size_t>(declared) + (type == 0x02 ? 4 : 0);
          break;
        }
        default: return count;
      }
      if (size > last - pos) return count;
      pos += size;
      ++count;
    }
    return count;
  }

  static void Need(std::size_t bytes, std::size_t room, std::string_view key) {
    if (bytes > room) throw CorruptDataError(fmt::format("BSON element at key \"{}\" runs past its document", key));
  }

  const std::uint8_t* data_;
  const BsonReadOptions& options_;
};

template <typename Json>
Json Decode(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  if (bytes.size() < 5) throw CorruptDataError("BSON data is shorter than an empty document");
  const std::int32_t declared = LoadLittleEndian<std::int32_t>(bytes.data());
  if (declared < 5 || static_cast<std::size_t>(declared) != bytes.size() || bytes.back() != 0)
    throw CorruptDataError(fmt::format("BSON document size disagrees with the {} bytes of data", bytes.size()));
  Json result;
  BsonReader<Json>(bytes, options).Document(0, bytes.size(), false, 1, result);
  return result;
}

}  // namespace

std::vector<std::uint8_t> JsonToBson(const nlohmann::json& document) { return Encode(document); }
std::vector<std::uint8_t> JsonToBson(const nlohmann::ordered_json& document) { return Encode(document); }
void JsonToBson(const nlohmann::json& document, std::vector<std::uint8_t>& out) { EncodeInto(document, out); }
void JsonToBson(const nlohmann::ordered_json& document, std::vector<std::uint8_t>& out) { EncodeInto(document, out); }

nlohmann::json BsonToJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  return Decode<nlohmann::json>(bytes, options);
}

nlohmann::ordered_json BsonToOrderedJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  return Decode<nlohmann::ordered_json>(bytes, options);
}

}  // namespace mg
