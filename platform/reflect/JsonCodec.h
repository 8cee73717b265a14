#pragma once
// How each kind of value becomes JSON and back. Every codec's Read leaves the value
// unchanged when it returns false (the error is recorded in the context); a composite
// value whose parts fail keeps the parts that read. A type the game needs beyond these
// gets its own specialisation:
//
//   template <> struct mg::JsonCodec<MyType> {
//     static bool Read(const Json& json, MyType& out, ReadContext& context);
//     static Json Write(const MyType& value, WriteContext& context);
//   };
#include <chrono>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/reflect/IsoTime.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/ParseJson.h"
#include "platform/reflect/TypeDescription.h"
#include "platform/reflect/TypeRegistry.h"

namespace mg {

template <typename V>
struct JsonCodec;  // no codec for this type: describe it, or specialise JsonCodec for it

namespace reflect_detail {
/// A readable C++ type name for messages.
std::string TypeName(std::type_index type);
/// The shortest decimal text that reads back as the same float, as a double.
double FloatAsDouble(float value);
/// "NaN", "Infinity", "-Infinity" for values JSON numbers cannot hold.
std::optional<double> NonFiniteFromText(const Json& json);
Json NonFiniteToText(double value);
template <typename T>
struct IsDuration : std::false_type {};
template <typename R, typename P>
struct IsDuration<std::chrono::duration<R, P>> : std::true_type {};
template <typename T>
struct IsTimePoint : std::false_type {};
template <typename D>
struct IsTimePoint<std::chrono::time_point<std::chrono::system_clock, D>> : std::true_type {};
}  // namespace reflect_detail

template <>
struct JsonCodec<bool> {
  static bool Read(const Json& json, bool& out, ReadContext& context) {
    if (!json.is_boolean()) {
      context.Error(std::string("expected a boolean, got ") + json.type_name());
      return false;
    }
    out = json.get<bool>();
    return true;
  }
  static Json Write(bool value, WriteContext&) { return value; }
};

template <std::integral V>
  requires(!std::same_as<V, bool>)
struct JsonCodec<V> {
  static bool Read(const Json& json, V& out, ReadContext& context) {
    using Limits = std::numeric_limits<V>;
    if (json.is_number_unsigned()) {
      const auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(Limits::max())) return OutOfRange(json, context);
      out = static_cast<V>(value);
      return true;
    }
    if (json.is_number_integer()) {
      const auto value = json.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<V>) {
        if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(Limits::max()))
          return OutOfRange(json, context);
      } else {
        if (value < static_cast<std::int64_t>(Limits::min()) || value > static_cast<std::int64_t>(Limits::max()))
          return OutOfRange(json, context);
      }
      out = static_cast<V>(value);
      return true;
    }
    if (json.is_number_float()) {
      // Whole numbers written as 150.0 are accepted; fractions are not silently cut.
      const long double value = json.get<double>();
      if (!std::isfinite(value) || value != std::trunc(value)) {
        context.Error("expected an integer, got " + json.dump());
        return false;
      }
      if (value < static_cast<long double>(Limits::min()) || value > static_cast<long double>(Limits::max()))
        return OutOfRange(json, context);
      out = static_cast<V>(value);
      return true;
    }
    context.Error(std::string("expected an integer, got ") + json.type_name());
    return false;
  }
  static Json Write(V value, WriteContext&) {
    if constexpr (std::is_unsigned_v<V>)
      return static_cast<std::uint64_t>(value);
    else
      return static_cast<std::int64_t>(value);
  }

 private:
  static bool OutOfRange(const Json& json, ReadContext& context) {
    context.Error(json.dump() + " is out of range for " + reflect_detail::TypeName(typeid(V)));
    return false;
  }
};

template <std::floating_point V>
struct JsonCodec<V> {
  static bool Read(const Json& json, V& out, ReadContext& context) {
    double value = 0;
    if (json.is_number()) {
      value = json.get<double>();
    } else if (auto special = reflect_detail::NonFiniteFromText(json)) {
      value = *special;
    } else {
      context.Error(std::string("expected a number, got ") + json.type_name());
      return false;
    }
    if constexpr (sizeof(V) < sizeof(double)) {
      if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<V>::max())) {
        context.Error(json.dump() + " is out of range for " + reflect_detail::TypeName(typeid(V)));
        return false;
      }
    }
    out = static_cast<V>(value);
    return true;
  }
  static Json Write(V value, WriteContext&) {
    if (!std::isfinite(value)) return reflect_detail::NonFiniteToText(static_cast<double>(value));
    if constexpr (std::same_as<V, float>)
      return reflect_detail::FloatAsDouble(value);
    else
      return static_cast<double>(value);
  }
};

template <>
struct JsonCodec<std::string> {
  static bool Read(const Json& json, std::string& out, ReadContext& context) {
    if (!json.is_string()) {
      context.Error(std::string("expected a string, got ") + json.type_name());
      return false;
    }
    out = json.get<std::string>();
    return true;
  }
  static Json Write(const std::string& value, WriteContext&) { return value; }
};

/// A raw JSON value is kept as it is.
template <>
struct JsonCodec<Json> {
  static bool Read(const Json& json, Json& out, ReadContext&) {
    out = json;
    return true;
  }
  static Json Write(const Json& value, WriteContext&) { return value; }
};

template <typename E>
  requires std::is_enum_v<E>
struct JsonCodec<E> {
  static_assert(DescribedEnum<E>, "enums are written by name: give the enum a DescribeEnum function (EnumNames.h)");
  static bool Read(const Json& json, E& out, ReadContext& context) {
    if (json.is_string()) {
      const auto& name = json.get_ref<const std::string&>();
      if (auto value = EnumFromName<E>(name)) {
        out = *value;
        return true;
      }
      context.Error("unknown name \"" + name + "\" for " + reflect_detail::TypeName(typeid(E)));
      return false;
    }
    if (json.is_number_integer()) {
      using U = std::underlying_type_t<E>;
      U number{};
      ReadContext probe;
      if (JsonCodec<U>::Read(json, number, probe) && EnumIsDescribed(static_cast<E>(number))) {
        out = static_cast<E>(number);
        return true;
      }
      context.Error(json.dump() + " is not a value of " + reflect_detail::TypeName(typeid(E)));
      return false;
    }
    context.Error(std::string("expected an enum name, got ") + json.type_name());
    return false;
  }
  static Json Write(E value, WriteContext&) {
    const std::string_view name = EnumToName(value);
    if (name.empty()) return static_cast<std::int64_t>(value);  // a value without a name stays readable
    return std::string(name);
  }
};

template <Described V>
  requires(!std::is_enum_v<V>)
struct JsonCodec<V> {
  static bool Read(const Json& json, V& out, ReadContext& context) {
    return DescriptionOf<V>().ReadObject(&out, json, context);
  }
  static Json Write(const V& value, WriteContext& context) { return DescriptionOf<V>().WriteObject(&value, context); }
};

template <typename V, typename A>
struct JsonCodec<std::vector<V, A>> {
  static bool Read(const Json& json, std::vector<V, A>& out, ReadContext& context) {
    if (!json.is_array()) {
      context.Error(std::string("expected an array, got ") + json.type_name());
      return false;
    }
    std::vector<V, A> values;
    values.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto scope = context.Index(i);
      V element{};
      // An element that cannot be read at all is left out; the others are kept.
      if (JsonCodec<V>::Read(json[i], element, context)) values.push_back(std::move(element));
    }
    out = std::move(values);
    return true;
  }
  static Json Write(const std::vector<V, A>& values, WriteContext& context) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(JsonCodec<V>::Write(value, context));
    return array;
  }
};

/// Map keys as member names: text as it is, enums by name, integers in decimal.
template <typename K>
struct JsonKey;
template <>
struct JsonKey<std::string> {
  static std::optional<std::string> FromText(const std::string& text) { return text; }
  static std::string ToText(const std::string& key) { return key; }
};
template <typename K>
  requires std::is_enum_v<K>
struct JsonKey<K> {
  static std::optional<K> FromText(const std::string& text) { return EnumFromName<K>(text); }
  static std::string ToText(K key) {
    const std::string_view name = EnumToName(key);
    return name.empty() ? std::to_string(static_cast<std::int64_t>(key)) : std::string(name);
  }
};
template <std::integral K>
  requires(!std::same_as<K, bool>)
struct JsonKey<K> {
  static std::optional<K> FromText(const std::string& text) {
    const std::optional<Json> number = ParseJson(text);
    K key{};
    ReadContext probe;
    if (!number || !number->is_number_integer() || !JsonCodec<K>::Read(*number, key, probe)) return std::nullopt;
    return key;
  }
  static std::string ToText(K key) { return std::to_string(key); }
};

namespace reflect_detail {
template <typename Map>
struct MapCodec {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  static bool Read(const Json& json, Map& out, ReadContext& context) {
    if (!json.is_object()) {
      context.Error(std::string("expected an object, got ") + json.type_name());
      return false;
    }
    Map values;
    for (auto it = json.begin(); it != json.end(); ++it) {
      auto scope = context.Member(it.key());
      auto key = JsonKey<K>::FromText(it.key());
      if (!key) {
        context.Error("\"" + it.key() + "\" is not a key of type " + TypeName(typeid(K)));
        continue;
      }
      V value{};
      if (JsonCodec<V>::Read(it.value(), value, context)) values.insert_or_assign(std::move(*key), std::move(value));
    }
    out = std::move(values);
    return true;
  }
  static Json Write(const Map& values, WriteContext& context) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[JsonKey<K>::ToText(key)] = JsonCodec<V>::Write(value, context);
    return object;
  }
};
}  // namespace reflect_detail

template <typename K, typename V, typename C, typename A>
struct JsonCodec<std::map<K, V, C, A>> : reflect_detail::MapCodec<std::map<K, V, C, A>> {};
template <typename K, typename V, typename H, typename E, typename A>
struct JsonCodec<std::unordered_map<K, V, H, E, A>> : reflect_detail::MapCodec<std::unordered_map<K, V, H, E, A>> {};

template <typename V>
struct JsonCodec<std::optional<V>> {
  static bool Read(const Json& json, std::optional<V>& out, ReadContext& context) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    V value{};
    if constexpr (std::is_copy_constructible_v<V>)
      if (out) value = *out;
    if (!JsonCodec<V>::Read(json, value, context)) return false;
    out = std::move(value);
    return true;
  }
  static Json Write(const std::optional<V>& value, WriteContext& context) {
    return value ? JsonCodec<V>::Write(*value, context) : Json(nullptr);
  }
};

namespace reflect_detail {
// Pointers to a polymorphic type carry "$type" when the value's type is not the declared one; the
// tag resolves only through the registry. A pointer always receives a new object when read.
template <typename V, typename Ptr>
struct PointerCodec {
  static Ptr Make() {
    if constexpr (std::is_same_v<Ptr, std::shared_ptr<V>>)
      return std::make_shared<V>();
    else
      return std::make_unique<V>();
  }
  static Ptr Make(const TypeInfo& info) {
    if constexpr (std::is_same_v<Ptr, std::shared_ptr<V>>)
      return info.Create<V>();
    else
      return info.CreateUnique<V>();
  }

  static bool Read(const Json& json, Ptr& out, ReadContext& context) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    if constexpr (std::is_polymorphic_v<V>) {
      if (!json.is_object()) {
        context.Error(std::string("expected an object, got ") + json.type_name());
        return false;
      }
      const auto tag = json.find(kTypeTagMember);
      if (tag == json.end()) return ReadDeclared(json, out, context);
      if (!tag->is_string()) {
        context.Error(std::string("\"$type\" must be a string, got ") + tag->type_name());
        return false;
      }
      const auto& name = tag->template get_ref<const std::string&>();
      const TypeInfo* info = context.Registry().Find(name);
      if (!info) {
        context.Error("unknown type \"" + name + "\"");
        return false;
      }
      if (!info->IsA<V>()) {
        context.Error("type \"" + name + "\" is not a " + TypeName(typeid(V)));
        return false;
      }
      Ptr made = info->CanCreate() ? Make(*info) : nullptr;
      if (!made) {
        context.Error("type \"" + name + "\" cannot be created");
        return false;
      }
      if (const TypeDescription* description = info->Description())
        description->ReadObject(dynamic_cast<void*>(made.get()), json, context);
      out = std::move(made);
      return true;
    } else {
      Ptr made = Make();
      if (!JsonCodec<V>::Read(json, *made, context)) return false;
      out = std::move(made);
      return true;
    }
  }

  static bool ReadDeclared(const Json& json, Ptr& out, ReadContext& context) {
    if constexpr (!std::is_abstract_v<V> && std::is_default_constructible_v<V>) {
      Ptr made = Make();
      if constexpr (Described<V>) DescriptionOf<V>().ReadObject(made.get(), json, context);
      out = std::move(made);
      return true;
    } else {
      context.Error("missing \"$type\" for a value of " + TypeName(typeid(V)));
      return false;
    }
  }

  static Json Write(const Ptr& value, WriteContext& context) {
    if (!value) return nullptr;
    if constexpr (std::is_polymorphic_v<V>) {
      const std::type_info& actual = typeid(*value);
      if (actual == typeid(V)) return WriteDeclared(*value, context);
      const TypeInfo* info = context.Registry().Find(std::type_index(actual));
      // Writing what the reader would refuse would make a save that can never be read back.
      if (!info) throw std::logic_error("cannot write a " + TypeName(actual) + ": the type is not registered");
      if (!info->IsA<V>())
        throw std::logic_error("cannot write a " + TypeName(actual) + ": it is not registered as a " +
                               TypeName(typeid(V)));
      Json object = Json::object();
      object[std::string(kTypeTagMember)] = info->Name();
      if (const TypeDescription* description = info->Description()) {
        Json fields = description->WriteObject(dynamic_cast<const void*>(value.get()), context);
        for (auto it = fields.begin(); it != fields.end(); ++it) object[it.key()] = std::move(it.value());
      }
      return object;
    } else {
      return JsonCodec<V>::Write(*value, context);
    }
  }

  static Json WriteDeclared(const V& value, WriteContext& context) {
    if constexpr (Described<V>)
      return DescriptionOf<V>().WriteObject(&value, context);
    else
      return Json::object();
  }
};
}  // namespace reflect_detail

template <typename V>
struct JsonCodec<std::shared_ptr<V>> : reflect_detail::PointerCodec<V, std::shared_ptr<V>> {};
template <typename V>
struct JsonCodec<std::unique_ptr<V>> : reflect_detail::PointerCodec<V, std::unique_ptr<V>> {};

/// UTC time points: ISO 8601 text, a tagged binary date-time, or integer milliseconds since 1970.
template <typename T>
  requires reflect_detail::IsTimePoint<T>::value
struct JsonCodec<T> {
  static bool Read(const Json& json, T& out, ReadContext& context) {
    std::optional<UtcTime> time;
    if (json.is_string())
      time = ParseIsoUtc(json.get_ref<const std::string&>());
    else if (json.is_binary())
      time = JsonDateTimeValue(json);
    else if (json.is_number_integer())
      time = FromUnixMilliseconds(json.get<std::int64_t>());
    if (!time) {
      context.Error("expected a UTC date-time, got " + json.dump());
      return false;
    }
    out = std::chrono::time_point_cast<typename T::duration>(*time);
    return true;
  }
  static Json Write(const T& value, WriteContext& context) {
    const auto time = std::chrono::time_point_cast<UtcTime::duration>(value);
    if (context.Options().timeForm == TimeForm::TaggedBinary) return MakeJsonDateTime(time);
    return FormatIsoUtc(time);
  }
};

/// Spans of time: "[-][d.]hh:mm:ss[.fffffff]" text, or a number of seconds.
template <typename T>
  requires reflect_detail::IsDuration<T>::value
struct JsonCodec<T> {
  static bool Read(const Json& json, T& out, ReadContext& context) {
    std::optional<std::chrono::nanoseconds> span;
    if (json.is_string()) {
      span = ParseTimeSpan(json.get_ref<const std::string&>());
    } else if (json.is_number()) {
      const double seconds = json.get<double>();
      if (std::isfinite(seconds) && std::fabs(seconds) < 9.2e9)
        span = std::chrono::nanoseconds(static_cast<std::int64_t>(std::llround(seconds * 1e9)));
    }
    if (!span) {
      context.Error("expected a time span, got " + json.dump());
      return false;
    }
    out = std::chrono::duration_cast<T>(*span);
    return true;
  }
  static Json Write(const T& value, WriteContext&) {
    return FormatTimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(value));
  }
};

namespace reflect_detail {
// Everything a data member needs is shared per value type (the codec) or per owner type (the
// defaults); what is left per field is its member pointer, stored in the FieldInfo. So a field
// costs no code of its own beyond the address function of its owner and value types.
template <typename V>
bool ReadValue(void* value, const Json& json, ReadContext& context) {
  return JsonCodec<V>::Read(json, *static_cast<V*>(value), context);
}

template <typename V>
bool ReadWholeValue(void* value, const Json& json, ReadContext& context) {
  const std::size_t errorsBefore = context.ErrorCount();
  V copy{};
  if constexpr (std::is_copy_constructible_v<V>) copy = *static_cast<const V*>(value);
  if (!JsonCodec<V>::Read(json, copy, context) || context.ErrorCount() != errorsBefore) return false;
  *static_cast<V*>(value) = std::move(copy);
  return true;
}

template <typename V>
Json WriteValue(const void* value, WriteContext& context) {
  return JsonCodec<V>::Write(*static_cast<const V*>(value), context);
}

template <typename V>
bool EqualValues(const void* a, const void* b) {
  return *static_cast<const V*>(a) == *static_cast<const V*>(b);
}

template <typename V>
constexpr auto EqualValuesIfComparable() -> bool (*)(const void*, const void*) {
  if constexpr (std::equality_comparable<V>)
    return &EqualValues<V>;
  else
    return nullptr;
}

template <typename V>
inline constexpr ValueCodec kValueCodec = {&typeid(V), &ReadValue<V>, &ReadWholeValue<V>, &WriteValue<V>,
                                           EqualValuesIfComparable<V>()};

/// The described type as a default-constructed owner holds it: what omit-at-default compares with.
template <typename T>
const void* DefaultObject() {
  static const T defaults{};
  return &defaults;
}

template <typename T, typename C, typename V>
void* MemberAddress(const FieldInfo& field, const void* object) {
  const C& owner = *static_cast<const T*>(object);
  return const_cast<void*>(static_cast<const void*>(std::addressof(owner.*field.Accessor<V C::*>())));
}

/// A getter/setter field: the value goes through a copy, so these functions are made per field type.
template <typename T, typename F>
struct PropertyFunctions {
  using C = typename F::Owner;
  using V = typename F::Value;
  struct Pair {
    typename F::GetterType getter;
    typename F::SetterType setter;
  };

  static V Get(const FieldInfo& field, const void* object) {
    const C& owner = *static_cast<const T*>(object);
    return (owner.*field.Accessor<Pair>().getter)();
  }
  static void Set(const FieldInfo& field, void* object, V value) {
    C& owner = *static_cast<T*>(object);
    (owner.*field.Accessor<Pair>().setter)(std::move(value));
  }
  static bool Read(const FieldInfo& field, void* object, const Json& json, ReadContext& context) {
    V value = Get(field, object);
    if (!JsonCodec<V>::Read(json, value, context)) return false;
    Set(field, object, std::move(value));
    return true;
  }
  static bool ReadWhole(const FieldInfo& field, void* object, const Json& json, ReadContext& context) {
    const std::size_t errorsBefore = context.ErrorCount();
    V value{};
    if constexpr (std::is_copy_constructible_v<V>) value = Get(field, object);
    if (!JsonCodec<V>::Read(json, value, context) || context.ErrorCount() != errorsBefore) return false;
    Set(field, object, std::move(value));
    return true;
  }
  static Json Write(const FieldInfo& field, const void* object, WriteContext& context) {
    return JsonCodec<V>::Write(Get(field, object), context);
  }
  static bool IsDefault(const FieldInfo& field, const void* object) {
    return Get(field, object) == Get(field, DefaultObject<T>());
  }
};

template <typename T, typename F>
constexpr auto PropertyIsDefaultIfComparable() -> bool (*)(const FieldInfo&, const void*) {
  if constexpr (std::equality_comparable<typename F::Value> && std::is_default_constructible_v<T>)
    return &PropertyFunctions<T, F>::IsDefault;
  else
    return nullptr;
}

template <typename T, typename F>
inline constexpr PropertyAccess kPropertyAccess = {&PropertyFunctions<T, F>::Read, &PropertyFunctions<T, F>::ReadWhole,
                                                   &PropertyFunctions<T, F>::Write,
                                                   PropertyIsDefaultIfComparable<T, F>()};

/// Adds a built field to a description's list (out of line: one copy of the vector's code).
void AppendField(std::vector<FieldInfo>& fields, const FieldBuilderBase& field, const std::type_info& owner,
                 const ValueCodec& codec, const FieldInfo::Access& access);

template <typename T, typename F>
void AddField(std::vector<FieldInfo>& fields, const F& field) {
  using C = typename F::Owner;
  using V = typename F::Value;
  static_assert(std::is_base_of_v<C, T>, "a field must belong to the described type or one of its bases");
  FieldInfo::Access access;
  if constexpr (std::is_default_constructible_v<T>) access.defaults = &DefaultObject<T>;
  if constexpr (F::kHasReference) {
    const auto member = field.Member();
    access.address = &MemberAddress<T, C, V>;
    access.accessor = &member;
    access.accessorSize = sizeof member;
    AppendField(fields, field, typeid(T), kValueCodec<V>, access);
  } else {
    using Functions = PropertyFunctions<T, F>;
    const typename Functions::Pair pair{field.GetterFunction(), field.SetterFunction()};
    access.property = &kPropertyAccess<T, F>;
    access.accessor = &pair;
    access.accessorSize = sizeof pair;
    AppendField(fields, field, typeid(T), kValueCodec<V>, access);
  }
}
}  // namespace reflect_detail

template <typename T>
const TypeDescription& DescriptionOf() {
  static_assert(Described<T>, "the type has no static Describe()");
  static const TypeDescription description = [] {
    std::vector<FieldInfo> fields;
    std::apply(
        [&](const auto&... field) {
          fields.reserve(sizeof...(field));
          (reflect_detail::AddField<T>(fields, field), ...);
        },
        T::Describe());
    return TypeDescription(typeid(T), std::move(fields));
  }();
  return description;
}

}  // namespace mg
