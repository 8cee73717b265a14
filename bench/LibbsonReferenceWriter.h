/*
 * Encodes a JSON tree as BSON by walking it recursively and making one libbson append per value.
 * LibbsonJsonToBson checks the root, then AppendMembers and AppendElements pass each child to
 * AppendValue, which picks the BSON type and calls back into them for nested containers, one level
 * deeper. Everything lands in the buffer of a single root bson_t; nested ones are only open while
 * their children are written. A refusal at any depth leaves as std::invalid_argument, so a caller
 * gets complete bytes or none.
 */
#pragma once
// The JSON to BSON writer as it stood over libbson's append calls, kept only to check the direct
// writer against: same mapping, same refusals, and (the point) the same bytes. It lives with the
// benchmarks, which measure against it; the writer's tests read it from here too.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <bson/bson.h>

#include "platform/bson/Bson.h"

namespace mg::reference {

inline bool LibbsonValidUtf8(std::string_view text, bool allowNul) {
  return bson_utf8_validate(text.data(), text.size(), allowNul);
}

namespace detail {

// Owns the root bson_t, so its memory is released even when an append deep in the tree throws.
// Copying is deleted because two copies would both destroy the same buffer.
class Document {
 public:
  Document() { bson_init(&bson_); }
  ~Document() { bson_destroy(&bson_); }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  bson_t* Get() { return &bson_; }

 private:
  bson_t bson_;
};

// libbson reports a failed append by returning false; ignoring that would leave a value out of the
// output without a sign.
inline void Check(bool appended) {
  if (!appended) throw std::invalid_argument("BSON document too large");
}

// BSON stores keys NUL-terminated with no length, so a NUL inside one would cut it short. The
// length is passed on explicitly because a string_view need not be terminated.
inline int KeyLength(std::string_view key) {
  if (key.find('\0') != std::string_view::npos) throw std::invalid_argument("BSON keys cannot hold a NUL character");
  if (!LibbsonValidUtf8(key, false)) throw std::invalid_argument("BSON key is not valid UTF-8");
  return static_cast<int>(key.size());
}

template <typename Json>
void AppendValue(bson_t* parent, std::string_view key, const Json& value, int depth);

// Members are written in the iteration order of the Json type, so an ordered_json keeps its
// insertion order in the bytes.
template <typename Json>
void AppendMembers(bson_t* document, const Json& object, int depth) {
  for (auto it = object.begin(); it != object.end(); ++it) AppendValue(document, it.key(), it.value(), depth);
}

template <typename Json>
void AppendElements(bson_t* array, const Json& list, int depth) {
  std::uint32_t index = 0;
  // Room for the ten digits of the largest uint32 and the NUL. The key may point into this buffer,
  // so it is used before the next index overwrites it.
  char buffer[16];
  for (const auto& element : list) {
    const char* key = nullptr;
    const std::size_t length = bson_uint32_to_string(index++, &key, buffer, sizeof buffer);
    AppendValue(array, std::string_view(key, length), element, depth);
  }
}

template <typename Json>
void AppendValue(bson_t* parent, std::string_view key, const Json& value, int depth) {
  const int keyLength = KeyLength(key);
  const char* k = key.data();
  using Type = nlohmann::detail::value_t;
  switch (value.type()) {
    case Type::object: {
      // Dates are JSON objects too, so they are tried before the general case, which would write
      // them as subdocuments.
      if (auto ms = BsonDateTimeMs(value)) {
        Check(bson_append_date_time(parent, k, keyLength, *ms));
        return;
      }
      // Only a lone date key is refused here; if BsonDateTimeMs gives nothing for an object with
      // further members, it becomes an ordinary subdocument.
      if (value.size() == 1 && value.contains(BsonDateKey))
        throw std::invalid_argument("A \"$date\" value must be integer milliseconds");
      // Root members arrive with depth 1, so a container directly under the root counts as level
      // 2. Level BsonMaxDepth itself is still accepted.
      if (depth + 1 > BsonMaxDepth) throw std::invalid_argument("JSON nested too deeply for BSON");
      bson_t child;
      // The parent must not be appended to until the matching end call, which completes the
      // child's length.
      Check(bson_append_document_begin(parent, k, keyLength, &child));
      AppendMembers(&child, value, depth + 1);
      Check(bson_append_document_end(parent, &child));
      return;
    }
    case Type::array: {
      if (depth + 1 > BsonMaxDepth) throw std::invalid_argument("JSON nested too deeply for BSON");
      bson_t child;
      Check(bson_append_array_begin(parent, k, keyLength, &child));
      AppendElements(&child, value, depth + 1);
      Check(bson_append_array_end(parent, &child));
      return;
    }
    case Type::string: {
      const auto& text = value.template get_ref<const typename Json::string_t&>();
      // NUL is allowed here, unlike in keys, because BSON strings carry their length.
      if (!LibbsonValidUtf8(text, true)) throw std::invalid_argument("String is not valid UTF-8");
      Check(bson_append_utf8(parent, k, keyLength, text.data(), static_cast<int>(text.size())));
      return;
    }
    case Type::boolean:
      Check(bson_append_bool(parent, k, keyLength, value.template get<bool>()));
      return;
    case Type::null:
      Check(bson_append_null(parent, k, keyLength));
      return;
    case Type::number_float:
      Check(bson_append_double(parent, k, keyLength, value.template get<double>()));
      return;
    case Type::number_unsigned: {
      const auto number = value.template get<std::uint64_t>();
      // Tested before the cast, which would turn larger values negative; BSON has no plain
      // unsigned 64-bit integer.
      if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw std::invalid_argument("Integer does not fit in int64");
      const auto signedNumber = static_cast<std::int64_t>(number);
      // The narrowest type wins: 2147483647 becomes an int32, 2147483648 an int64.
      if (signedNumber <= std::numeric_limits<std::int32_t>::max())
        Check(bson_append_int32(parent, k, keyLength, static_cast<std::int32_t>(signedNumber)));
      else
        Check(bson_append_int64(parent, k, keyLength, signedNumber));
      return;
    }
    case Type::number_integer: {
      const auto number = value.template get<std::int64_t>();
      // Negative values need the lower bound as well: -2147483648 is still an int32, -2147483649
      // an int64.
      if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
        Check(bson_append_int32(parent, k, keyLength, static_cast<std::int32_t>(number)));
      else
        Check(bson_append_int64(parent, k, keyLength, number));
      return;
    }
    case Type::binary:
    case Type::discarded:
      break;
  }
  throw std::invalid_argument("Value has no BSON form");
}

}  // namespace detail

/// The libbson-built encoding of `document`; std::invalid_argument wherever JsonToBson refuses.
template <typename Json>
std::vector<std::uint8_t> LibbsonJsonToBson(const Json& document) {
  if (!document.is_object()) throw std::invalid_argument("A BSON document must be a JSON object");
  if (BsonDateTimeMs(document)) throw std::invalid_argument("A BSON root cannot be a date-time");
  detail::Document bson;
  detail::AppendMembers(bson.Get(), document, 1);
  // This points into memory owned by bson, so the bytes are copied out before it is destroyed on
  // return.
  const std::uint8_t* data = bson_get_data(bson.Get());
  return std::vector<std::uint8_t>(data, data + bson.Get()->len);
}

}  // namespace mg::reference
