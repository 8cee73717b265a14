#include "platform/bson/Bson.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include <bson/bson.h>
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

// Writes elements straight into a byte buffer; a document's length is written once its end is known.
// Every element first makes room for all of its own bytes, so the stores after that need no checks.
class BsonWriter {
 public:
  explicit BsonWriter(std::size_t expectedSize) { Resize(0, std::max<std::size_t>(expectedSize, 256)); }

  template <typename Json>
  void Members(const Json& object, int depth) {
    const std::size_t start = BeginDocument();
    for (const auto& [key, value] : *object.template get_ptr<const typename Json::object_t*>()) {
      CheckKey(key);
      Element(key, value, depth);
    }
    EndDocument(start);
  }

  std::vector<std::uint8_t> Finish() && {
    return std::vector<std::uint8_t>(buffer_.get(), at_);
  }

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
    StoreLittleEndian(buffer_.get() + start, static_cast<std::int32_t>(Size() - start));
  }

  std::size_t Size() const { return static_cast<std::size_t>(at_ - buffer_.get()); }

  void Reserve(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) Grow(bytes);
  }

  void Grow(std::size_t bytes) {
    const std::size_t size = Size();
    if (bytes > MaxDocumentSize - size) ThrowTooLarge();
    const auto capacity = static_cast<std::size_t>(end_ - buffer_.get());
    Resize(size, std::min(std::max(capacity * 2, size + bytes), MaxDocumentSize));
  }

  // The work buffer is plain memory: growing it need not clear the new room, and a large block
  // usually grows in place.
  void Resize(std::size_t size, std::size_t capacity) {
    auto* grown = static_cast<std::uint8_t*>(std::realloc(buffer_.get(), capacity));
    if (!grown) throw std::bad_alloc();
    (void)buffer_.release();
    buffer_.reset(grown);
    at_ = grown + size;
    end_ = grown + capacity;
  }

  struct Free {
    void operator()(std::uint8_t* memory) const { std::free(memory); }
  };
  std::unique_ptr<std::uint8_t, Free> buffer_;
  std::uint8_t* at_ = nullptr;   // the next byte to write
  std::uint8_t* end_ = nullptr;  // the end of the room made so far
};

template <typename Json>
std::vector<std::uint8_t> Encode(const Json& document) {
  if (!document.is_object()) throw std::invalid_argument("A BSON document must be a JSON object");
  if (BsonDateTimeMs(document)) throw std::invalid_argument("A BSON root cannot be a date-time");
  // The same documents (a save above all) are written again and again at much the same size, so
  // the last size written on this thread sizes the work buffer: growing it from a guess would copy
  // it several times over. The result is copied out at its exact size, so a poor guess costs no
  // memory beyond the call.
  thread_local std::size_t lastSize = 0;
  BsonWriter writer(lastSize + lastSize / 4);
  writer.Members(document, 1);
  std::vector<std::uint8_t> bytes = std::move(writer).Finish();
  lastSize = bytes.size();
  return bytes;
}

// ---- reading ----

template <typename Json>
Json ReadDocument(bson_iter_t& iter, bool isArray, int depth, const BsonReadOptions& options);

std::string_view Key(const bson_iter_t& iter) {
  // Keys are NUL-terminated inside the data; libbson has bounded them already.
  return std::string_view(bson_iter_key(&iter), bson_iter_key_len(&iter));
}

template <typename Json>
Json ReadValue(bson_iter_t& iter, int depth, const BsonReadOptions& options) {
  switch (bson_iter_type(&iter)) {
    case BSON_TYPE_DOUBLE:
      return Json(bson_iter_double(&iter));
    case BSON_TYPE_UTF8: {
      std::uint32_t length = 0;
      const char* text = bson_iter_utf8(&iter, &length);
      if (!text || !IsValidUtf8(std::string_view(text, length), Utf8Nul::ByteOrC080))
        throw CorruptDataError(fmt::format("BSON string at key \"{}\" is not valid UTF-8", Key(iter)));
      return Json(std::string(text, length));
    }
    case BSON_TYPE_DOCUMENT:
    case BSON_TYPE_ARRAY: {
      const bool isArray = bson_iter_type(&iter) == BSON_TYPE_ARRAY;
      if (depth + 1 > BsonMaxDepth) throw CorruptDataError("BSON document nested too deeply");
      // libbson bounds a sub-document's length but does not look at its final byte.
      std::uint32_t length = 0;
      const std::uint8_t* data = nullptr;
      if (isArray)
        bson_iter_array(&iter, &length, &data);
      else
        bson_iter_document(&iter, &length, &data);
      bson_iter_t child;
      if (!data || length < 5 || data[length - 1] != 0 || !bson_iter_recurse(&iter, &child))
        throw CorruptDataError(fmt::format("BSON sub-document at key \"{}\" is malformed", Key(iter)));
      return ReadDocument<Json>(child, isArray, depth + 1, options);
    }
    case BSON_TYPE_BOOL: {
      // libbson reads any non-zero byte as true; only 0 and 1 are valid.
      const std::uint8_t raw = iter.raw[iter.d1];
      if (raw > 1) throw CorruptDataError(fmt::format("BSON bool at key \"{}\" is neither 0 nor 1", Key(iter)));
      return Json(raw == 1);
    }
    case BSON_TYPE_DATE_TIME:
      return BsonDateTime<Json>(bson_iter_date_time(&iter));
    case BSON_TYPE_NULL:
      return Json(nullptr);
    case BSON_TYPE_INT32:
      return Json(static_cast<std::int64_t>(bson_iter_int32(&iter)));
    case BSON_TYPE_INT64:
      return Json(bson_iter_int64(&iter));
    default:
      break;
  }
  throw CorruptDataError(fmt::format("BSON element at key \"{}\" has unsupported type 0x{:02x}", Key(iter),
                                     static_cast<unsigned>(bson_iter_type(&iter))));
}

// Adds a member unless its key is there already (then returns false and leaves `value` alone).
// An ordered object looks keys up one by one, so a large one gets a hash index; without it a
// document with many keys (the pending rewards map) would decode in quadratic time. The index
// holds views of the keys in the input, which outlives the decode (the members' own strings move
// when the object grows).
template <typename Json>
class MemberAppender {
 public:
  explicit MemberAppender(Json& object) : members_(object.template get_ref<typename Json::object_t&>()) {}

  bool TryAppend(std::string_view inputKey, Json& value) {
    if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
      if (index_.empty() && keys_.size() < IndexFrom) {
        for (std::string_view key : keys_)
          if (key == inputKey) return false;
        keys_.push_back(inputKey);
        if (keys_.size() == IndexFrom) index_.insert(keys_.begin(), keys_.end());
      } else if (!index_.insert(inputKey).second) {
        return false;
      }
      members_.emplace_back(std::string(inputKey), std::move(value));  // the vector's own append, no lookup
      return true;
    } else {
      return members_.try_emplace(std::string(inputKey), std::move(value)).second;
    }
  }

 private:
  static constexpr std::size_t IndexFrom = 16;
  typename Json::object_t& members_;
  std::vector<std::string_view> keys_;
  std::unordered_set<std::string_view> index_;
};

template <typename Json>
Json ReadDocument(bson_iter_t& iter, bool isArray, int depth, const BsonReadOptions& options) {
  Json result = isArray ? Json::array() : Json::object();
  std::optional<MemberAppender<Json>> members;
  if (!isArray) members.emplace(result);
  while (bson_iter_next(&iter)) {
    if (!IsValidUtf8(std::string_view(bson_iter_key(&iter), bson_iter_key_len(&iter)), Utf8Nul::Refused))
      throw CorruptDataError("BSON key is not valid UTF-8");
    Json value = ReadValue<Json>(iter, depth, options);
    if (isArray) {
      result.push_back(std::move(value));
      continue;
    }
    const std::string_view key = Key(iter);
    if (members->TryAppend(key, value)) continue;
    if (options.duplicateKeys == BsonDuplicateKeys::Reject)
      throw CorruptDataError(fmt::format("BSON document holds the key \"{}\" twice", key));
    result[std::string(key)] = std::move(value);
  }
  // bson_iter_next stops both at the end and at a malformed element; only the latter sets err_off.
  if (iter.err_off != 0) throw CorruptDataError(fmt::format("BSON data is malformed at offset {}", iter.err_off));
  return result;
}

template <typename Json>
Json Decode(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  if (bytes.size() < 5) throw CorruptDataError("BSON data is shorter than an empty document");
  // init_static checks that the declared size equals the data's length and that the last byte is 0.
  bson_t bson;
  if (!bson_init_static(&bson, bytes.data(), bytes.size()))
    throw CorruptDataError(fmt::format("BSON document size disagrees with the {} bytes of data", bytes.size()));
  bson_iter_t iter;
  if (!bson_iter_init(&iter, &bson)) throw CorruptDataError("BSON document is malformed");
  // Our own walk runs first: it limits the nesting depth, so the library's recursive check below
  // cannot be driven into a stack overflow by a crafted file.
  Json result = ReadDocument<Json>(iter, false, 1, options);
  bson_error_t error;
  // Text was checked during the walk; the library's pass checks the structure once more.
  if (!bson_validate_with_error(&bson, BSON_VALIDATE_NONE, &error))
    throw CorruptDataError(fmt::format("BSON document is invalid: {}", error.message));
  return result;
}

}  // namespace

std::vector<std::uint8_t> JsonToBson(const nlohmann::json& document) { return Encode(document); }
std::vector<std::uint8_t> JsonToBson(const nlohmann::ordered_json& document) { return Encode(document); }

nlohmann::json BsonToJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  return Decode<nlohmann::json>(bytes, options);
}

nlohmann::ordered_json BsonToOrderedJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  return Decode<nlohmann::ordered_json>(bytes, options);
}

}  // namespace mg
