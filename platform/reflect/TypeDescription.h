#pragma once
// The run-time view of a described type: its fields in declaration order, each
// with its name, its markers and type-erased read and write functions. Built once
// per type from the type's Describe() (see Field.h) by DescriptionOf<T>().
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/reflect/Json.h"

namespace mg {

class FieldBuilderBase;

/// Markers a field carries, set with the builder methods of Field()/Property().
struct FieldMarkers {
  /// Not written while equal to the value a default-constructed owner holds.
  bool omitAtDefault = false;
  /// Never written (another form of values that written fields hold).
  bool readOnly = false;
  /// An object read without the member records an error.
  bool required = false;
  /// The remote-configuration key that fills the field; "" means the field's own name. Unset: not configured.
  std::optional<std::string> configKey;
  /// The configuration value gathers every key that starts with the key.
  bool multiConfig = false;
  /// Post-processing order of configuration fields: larger first.
  int priority = 1;
  /// Registered type name of the field's configuration post-processor; "" for none.
  std::string postProcessor;
  /// Any other marker, by name, with an optional value.
  std::vector<std::pair<std::string, std::string>> tags;

  bool HasTag(std::string_view name) const;
  /// The value of a tag; nullopt when the field does not carry it.
  std::optional<std::string> TagValue(std::string_view name) const;
};

/// State of one read: the registry for "$type" tags, the current path and the errors so far.
class ReadContext {
 public:
  explicit ReadContext(const ReadOptions& options = {});
  const TypeRegistry& Registry() const { return *registry_; }
  const ReadOptions& Options() const { return options_; }

  /// Records an error at the current path.
  void Error(std::string message);
  std::size_t ErrorCount() const { return result_.errors.size(); }
  /// Drops the errors recorded after the first `count` (used to try a value and discard the attempt).
  void TruncateErrors(std::size_t count) { result_.errors.resize(count); }
  const ReadResult& Result() const { return result_; }
  ReadResult TakeResult() { return std::move(result_); }

  /// Enters a member, index or map key of the current value for as long as the scope lives.
  class PathScope {
   public:
    PathScope(ReadContext& context, std::size_t previousLength) : context_(&context), previous_(previousLength) {}
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;
    ~PathScope() { context_->path_.resize(previous_); }

   private:
    ReadContext* context_;
    std::size_t previous_;
  };
  [[nodiscard]] PathScope Member(std::string_view name);
  [[nodiscard]] PathScope Index(std::size_t index);
  const std::string& Path() const { return path_; }

 private:
  ReadOptions options_;
  const TypeRegistry* registry_;
  std::string path_;
  ReadResult result_;
};

/// State of one write: the options and the registry for type names.
class WriteContext {
 public:
  explicit WriteContext(const WriteOptions& options = {});
  const TypeRegistry& Registry() const { return *registry_; }
  const WriteOptions& Options() const { return options_; }

 private:
  WriteOptions options_;
  const TypeRegistry* registry_;
};

/// How values of one C++ type are read, written and compared. One table per value type, shared
/// by every field holding that type; the pointers are the values themselves.
struct ValueCodec {
  const std::type_info* type;
  bool (*read)(void* value, const Json& json, ReadContext& context);
  /// Reads into a copy and moves it in only when the whole value read without an error.
  bool (*readWhole)(void* value, const Json& json, ReadContext& context);
  Json (*write)(const void* value, WriteContext& context);
  /// Null when values of the type cannot be compared.
  bool (*equal)(const void* a, const void* b);
};

class FieldInfo;

/// How a getter/setter field reaches its value: through a copy, so it needs functions of its own.
struct PropertyAccess {
  bool (*read)(const FieldInfo& field, void* object, const Json& json, ReadContext& context);
  bool (*readWhole)(const FieldInfo& field, void* object, const Json& json, ReadContext& context);
  Json (*write)(const FieldInfo& field, const void* object, WriteContext& context);
  /// Null when the value cannot be compared or the owner has no default constructor.
  bool (*isDefault)(const FieldInfo& field, const void* object);
};

/// One described field. The object pointers are the described type's objects (not a base's).
/// A data member is reached by one small function of its owner and value types, and read,
/// written and compared through its value type's shared codec; only getter/setter fields carry
/// functions of their own.
class FieldInfo {
 public:
  /// The address of a data member inside the described object.
  using AddressFn = void* (*)(const FieldInfo& field, const void* object);
  /// The described type's default-constructed object, made on first use.
  using DefaultsFn = const void* (*)();
  /// Room for what reaches the value: a pointer to a data member, or a getter and a setter.
  static constexpr std::size_t kAccessorSize = 4 * sizeof(void*);

  /// How the value is reached: `address` for a data member, else `property`. `defaults` is null
  /// when the owner has no default constructor. The accessor's bytes are copied.
  struct Access {
    AddressFn address = nullptr;
    const PropertyAccess* property = nullptr;
    DefaultsFn defaults = nullptr;
    const void* accessor = nullptr;
    std::size_t accessorSize = 0;
  };

  /// Throws std::logic_error when the field is left out at its default but that cannot be told.
  FieldInfo(const FieldBuilderBase& field, const std::type_info& owner, const ValueCodec& codec, const Access& access);

  const std::string& Name() const { return name_; }
  const FieldMarkers& Markers() const { return markers_; }
  /// The C++ type of the field's value.
  std::type_index ValueType() const { return std::type_index(*codec_->type); }
  /// The configuration key of the field, or nullopt when it is not configured.
  std::optional<std::string> ConfigKey() const;

  /// Reads a JSON value into the field. A null leaves the field as it is. Parts of a composite value
  /// that fail are reported and the rest is filled; false when the value as a whole was unusable.
  bool Read(void* object, const Json& value, ReadContext& context) const;
  /// Reads a JSON value into the field all or nothing: on any error the field keeps its value.
  bool ReadWhole(void* object, const Json& value, ReadContext& context) const;
  /// Parses a JSON text and reads it into the field all or nothing (a configuration value).
  ReadResult ReadText(void* object, std::string_view jsonText, const ReadOptions& options = {}) const;
  /// The field's value as JSON; null for an empty optional or pointer (which writers leave out).
  Json Write(const void* object, WriteContext& context) const;
  Json Write(const void* object, const WriteOptions& options = {}) const;
  /// True when the field holds the value of a default-constructed owner.
  bool IsDefault(const void* object) const;

  /// The accessor as the making template stored it (a member pointer, or a getter/setter pair).
  template <typename A>
  A Accessor() const {
    static_assert(std::is_trivially_copyable_v<A> && sizeof(A) <= kAccessorSize);
    A accessor;
    std::memcpy(static_cast<void*>(&accessor), accessor_, sizeof(A));
    return accessor;
  }
  /// The value's codec, and the default-constructed owner (null when it has none).
  const ValueCodec& Codec() const { return *codec_; }
  const void* Defaults() const { return defaults_ ? defaults_() : nullptr; }

 private:
  std::string name_;
  FieldMarkers markers_;
  const ValueCodec* codec_;
  AddressFn address_;
  const PropertyAccess* property_;
  DefaultsFn defaults_;
  alignas(std::max_align_t) unsigned char accessor_[kAccessorSize] = {};
};

/// The fields of one described type, in declaration order (a base's fields first when the
/// derived type lists them first).
class TypeDescription {
 public:
  TypeDescription(std::type_index type, std::vector<FieldInfo> fields);

  std::type_index Type() const { return type_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }
  /// The field of that exact name, or null.
  const FieldInfo* Find(std::string_view name) const;
  /// The field of that name, exact match first, then ignoring letter case; null when none.
  const FieldInfo* FindIgnoringCase(std::string_view name) const;

  /// Fills `object` from a JSON object: exact member names first, then names differing in case;
  /// missing members keep their values, unknown ones are ignored (reported with
  /// ReadOptions::rejectUnknown), nulls leave the field.
  /// False (with an error) when the JSON is not an object.
  bool ReadObject(void* object, const Json& json, ReadContext& context) const;
  /// Writes the fields in order, leaving out nulls and omit-at-default fields at their default.
  Json WriteObject(const void* object, WriteContext& context) const;

 private:
  std::type_index type_;
  std::vector<FieldInfo> fields_;
};

/// The description of a described type (one built on first use and kept). Defined in JsonCodec.h.
template <typename T>
const TypeDescription& DescriptionOf();

}  // namespace mg
