#pragma once
// Reading and writing described objects as JSON. This is the header to include.
//
// Rules: members match the field name exactly, else without regard to case; missing
// members keep the object's values; unknown members are ignored; a null leaves the
// value; nulls are not written; enums are written by name and read by name or number;
// omit-at-default fields are not written at their default; "$type" tags resolve only
// through the registry. A value that fails is reported in the ReadResult and the rest
// is still read.
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/reflect/JsonCodec.h"
#include "platform/reflect/TypeRegistry.h"

namespace mg {

/// Parses JSON text through ParseJson; text that does not parse or nests too deeply gives nullopt
/// and adds the reason to `result`.
std::optional<Json> ParseJsonText(std::string_view text, ReadResult& result);

/// Fills `into` from a JSON value (an object for a described type).
template <typename T>
ReadResult ReadJson(const Json& json, T& into, const ReadOptions& options = {}) {
  ReadContext context(options);
  if (!json.is_null()) JsonCodec<T>::Read(json, into, context);
  return context.TakeResult();
}

/// Fills `into` from JSON text.
template <typename T>
ReadResult ReadJsonText(std::string_view text, T& into, const ReadOptions& options = {}) {
  ReadResult result;
  if (auto json = ParseJsonText(text, result)) return ReadJson(*json, into, options);
  return result;
}

/// A value as JSON. Throws std::logic_error for a polymorphic value whose type is not registered.
template <typename T>
Json WriteJson(const T& value, const WriteOptions& options = {}) {
  WriteContext context(options);
  return JsonCodec<T>::Write(value, context);
}

/// A value as JSON text, compact, or indented by `indent` spaces when indent >= 0.
template <typename T>
std::string WriteJsonText(const T& value, int indent = -1, const WriteOptions& options = {}) {
  return WriteJson(value, options).dump(indent);
}

/// Parses `jsonText` as the value of one field (by its exact name) and sets it, all or nothing:
/// on any error the field keeps its value. A JSON null leaves it too.
template <Described T>
ReadResult FillField(T& object, std::string_view fieldName, std::string_view jsonText,
                     const ReadOptions& options = {}) {
  const FieldInfo* field = DescriptionOf<T>().Find(fieldName);
  if (!field) {
    ReadResult result;
    result.errors.push_back({std::string(fieldName), "no such field in " + reflect_detail::TypeName(typeid(T))});
    return result;
  }
  return field->ReadText(&object, jsonText, options);
}

/// Fills the fields of the object's actual type (found in the registry), as a template fills a
/// component made by name.
template <typename B>
  requires std::is_polymorphic_v<B>
ReadResult ReadJsonDynamic(const Json& json, B& object, const ReadOptions& options = {}) {
  ReadContext context(options);
  const TypeInfo* info = context.Registry().Find(std::type_index(typeid(object)));
  if (!info) {
    context.Error(reflect_detail::TypeName(typeid(object)) + " is not registered");
  } else if (const TypeDescription* description = info->Description()) {
    if (!json.is_null()) description->ReadObject(dynamic_cast<void*>(&object), json, context);
  }
  return context.TakeResult();
}

/// The fields of the object's actual type as JSON (no "$type" tag). Throws std::logic_error when
/// the type is not registered.
template <typename B>
  requires std::is_polymorphic_v<B>
Json WriteJsonDynamic(const B& object, const WriteOptions& options = {}) {
  WriteContext context(options);
  const TypeInfo* info = context.Registry().Find(std::type_index(typeid(object)));
  if (!info) throw std::logic_error(reflect_detail::TypeName(typeid(object)) + " is not registered");
  const TypeDescription* description = info->Description();
  return description ? description->WriteObject(dynamic_cast<const void*>(&object), context) : Json::object();
}

}  // namespace mg
