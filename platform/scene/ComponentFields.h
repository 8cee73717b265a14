#pragma once
// Template fields of components, read and written through each type's reflect
// description (a static Describe(), see platform/reflect/Field.h), so one list serves
// templates, layouts and object copies. References to other objects of the template are
// paths from the component's object (see FieldCodecs.h).
//
// Error convention: a value of the wrong shape is recorded and the other fields are still
// read; then std::invalid_argument names every field that failed (the template then fails
// to build, naming the component and object). A field name the type does not have is
// logged as a warning and ignored.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/reflect/JsonReflect.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodecs.h"

namespace mg {

namespace component_fields {
/// Throws std::invalid_argument listing the errors of a read, prefixed by what was read.
void ThrowIfFailed(const ReadResult& result, const std::string& what);
/// Warns about members of fields that no field of the description matches (ignoring case).
void WarnUnknown(const nlohmann::json& fields, const TypeDescription& description, const Component& owner);
}  // namespace component_fields

/// Fills a described component from its template fields (see the convention above).
template <typename T>
void ReadComponentFields(const nlohmann::json& fields, T& component) {
  const TypeDescription& description = DescriptionOf<T>();
  if (fields.is_null()) return;
  if (!fields.is_object()) throw std::invalid_argument("'fields' must be a JSON object");
  component_fields::WarnUnknown(fields, description, component);
  ReadOptions options;
  options.origin = &component.transform();
  ReadContext context(options);
  description.ReadObject(static_cast<void*>(&component), Json(fields), context);
  component_fields::ThrowIfFailed(context.Result(), "fields");
}

/// Writes every described field of a component into fields (what a copy of the object carries).
template <typename T>
void WriteComponentFields(const T& component, nlohmann::json& fields) {
  WriteOptions options;
  options.origin = &component.transform();
  WriteContext context(options);
  const Json written = DescriptionOf<T>().WriteObject(static_cast<const void*>(&component), context);
  for (auto it = written.begin(); it != written.end(); ++it) fields[it.key()] = nlohmann::json(it.value());
}

}  // namespace mg
