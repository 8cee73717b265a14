#pragma once
// The JSON value type of the game and the results and options of reading and
// writing described objects. Members keep their insertion order, so a written
// object lists its fields in declaration order and a "$type" tag comes first.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace mg {

/// The game's JSON DOM. nlohmann::json values convert to it implicitly.
using Json = nlohmann::ordered_json;

class TypeRegistry;

/// One value that could not be read. `path` names it from the root ("accounts[1].amount"; "" is the root).
struct ReadError {
  std::string path;
  std::string message;
};

/// What a read reports: every value that failed. The values that read are filled even when some failed.
struct ReadResult {
  std::vector<ReadError> errors;

  /// True when every value read.
  bool Ok() const { return errors.empty(); }
  explicit operator bool() const { return Ok(); }
  /// All errors on one line each, "path: message" (for logs).
  std::string ToString() const;
  /// Appends another result's errors, their paths prefixed with `pathPrefix` (when not empty).
  void Append(const ReadResult& other, std::string_view pathPrefix = {});
};

/// How time points are written.
enum class TimeForm {
  IsoText,     ///< "2024-05-01T12:00:00.123Z" (UTC, milliseconds)
  TaggedBinary ///< a binary value of subtype JsonDateTimeSubtype holding int64 ms since 1970 (see IsoTime.h)
};

struct ReadOptions {
  /// Where "$type" tags resolve; null means TypeRegistry::Global().
  const TypeRegistry* registry = nullptr;
  /// What references written as relative paths resolve against; only the codec that reads such
  /// references knows its type (a template passes the transform of the component it fills).
  const void* origin = nullptr;
  /// Records a member no field matches as an error instead of ignoring it (for files where a
  /// typo must not go unnoticed).
  bool rejectUnknown = false;
};

struct WriteOptions {
  /// Where a polymorphic value's type name is found; null means TypeRegistry::Global().
  const TypeRegistry* registry = nullptr;
  TimeForm timeForm = TimeForm::IsoText;
  /// What references are written relative to (see ReadOptions::origin).
  const void* origin = nullptr;
};

/// The deepest nesting of arrays and objects the game reads (the root array or object is level 1).
/// Copying, writing out and converting a value recurse once per level, so without a bound a
/// document from a server or a file could exhaust the stack; no document the game writes comes
/// near this.
inline constexpr int kMaxJsonDepth = 128;

/// The name of the member that carries a polymorphic value's type.
inline constexpr std::string_view kTypeTagMember = "$type";

}  // namespace mg
