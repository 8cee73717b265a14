#pragma once
// BSON documents to and from nlohmann JSON: written straight into bytes, read in one checking pass.
// The mapping:
//
//   JSON object        <-> document (0x03; the root must be one)
//   JSON array         <-> array (0x04, keys "0", "1", ...)
//   string             <-> UTF-8 string (0x02; must be valid UTF-8, embedded NULs allowed)
//   integer            --> int32 (0x10) when it fits, else int64 (0x12); both read back as integers
//   floating point     <-> double (0x01)
//   bool, null         <-> bool (0x08), null (0x0A)
//   {"$date": <ms>}    <-> UTC date-time (0x09), milliseconds since 1970-01-01T00:00:00Z as int64
//
// An object whose only member is "$date" is always a date-time; its value must be an integer.
// Reading is strict: the document must fill the input exactly (no trailing bytes), lengths must agree,
// text must be valid UTF-8, nesting is limited, and element types outside the list are refused. Every
// such failure is a CorruptDataError.
// Errors: decoding throws CorruptDataError for any malformed input; encoding throws
// std::invalid_argument for JSON that has no BSON form.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/reflect/Json.h"

namespace mg {

/// The member name that marks a date-time object.
inline constexpr const char* BsonDateKey = "$date";
/// Deepest nesting of documents and arrays accepted when reading or writing (the root is depth 1):
/// the bound of JSON text, so a document reads and writes alike in both forms.
inline constexpr int BsonMaxDepth = kMaxJsonDepth;

/// What to do with a key that appears twice in one document.
enum class BsonDuplicateKeys {
  KeepLast,  // the later value replaces the earlier one (an ordered object keeps the first position)
  Reject,    // CorruptDataError
};

struct BsonReadOptions {
  BsonDuplicateKeys duplicateKeys = BsonDuplicateKeys::KeepLast;
};

/// Encodes a JSON object as one BSON document. std::invalid_argument when the root is not an object,
/// a value has no BSON form (binary, an unsigned integer above int64), text is not valid UTF-8, a key
/// holds a NUL, a "$date" value is not an integer, nesting is too deep, or the document exceeds 2 GiB.
std::vector<std::uint8_t> JsonToBson(const nlohmann::json& document);
std::vector<std::uint8_t> JsonToBson(const nlohmann::ordered_json& document);
/// The same into `out` (its contents replaced, its storage reused: the save packer keeps one
/// buffer for every save it writes). On an error `out` is left empty.
void JsonToBson(const nlohmann::json& document, std::vector<std::uint8_t>& out);
void JsonToBson(const nlohmann::ordered_json& document, std::vector<std::uint8_t>& out);

/// Decodes exactly one BSON document that fills `bytes`; CorruptDataError on anything malformed.
nlohmann::json BsonToJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options = {});
/// The same, keeping the members in their stored order.
nlohmann::ordered_json BsonToOrderedJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options = {});

/// Frees a document, leaving null in its place: the same as letting it go out of scope, only faster
/// for a large tree (a decoded save). Containers are emptied from the leaves up, so each node is
/// freed where it stands; the library's destructor instead moves every value of the tree onto a
/// stack of its own first.
void FreeDocument(nlohmann::json& document) noexcept;
void FreeDocument(nlohmann::ordered_json& document) noexcept;

/// A date-time value in this codec's JSON form: {"$date": millisecondsSinceEpoch}.
template <typename Json = nlohmann::json>
Json BsonDateTime(std::int64_t millisecondsSinceEpoch) {
  Json value = Json::object();
  value[BsonDateKey] = millisecondsSinceEpoch;
  return value;
}

/// The milliseconds of a date-time value in this codec's JSON form, or nothing for any other value.
template <typename Json>
std::optional<std::int64_t> BsonDateTimeMs(const Json& value) {
  if (!value.is_object() || value.size() != 1) return std::nullopt;
  auto it = value.find(BsonDateKey);
  if (it == value.end()) return std::nullopt;
  if (it->is_number_integer() && !it->is_number_unsigned()) return it->template get<std::int64_t>();
  if (it->is_number_unsigned() && it->template get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
    return static_cast<std::int64_t>(it->template get<std::uint64_t>());
  return std::nullopt;
}

}  // namespace mg
