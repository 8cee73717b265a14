#pragma once
// Template fields of the world components, read and written through each type's
// reflect description (a static Describe(), see platform/reflect/Field.h), so one list
// serves templates and object copies.
//
// Error convention: a value of the wrong shape throws std::invalid_argument naming every
// field that failed (the template then fails to build, naming the component and object);
// a field name the type does not have is logged as a warning and ignored.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/reflect/JsonReflect.h"
#include "platform/scene/Component.h"

namespace mg::world_fields {

/// Throws std::invalid_argument listing the errors of a read, prefixed by what was read.
void ThrowIfFailed(const ReadResult& result, const std::string& what);
/// Warns about members of fields that no field of the description matches (ignoring case).
void WarnUnknown(const nlohmann::json& fields, const TypeDescription& description, const Component& owner);

/// Fills a described component from its template fields (see the convention above).
template <typename T>
void Read(const nlohmann::json& fields, T& component) {
  const TypeDescription& description = DescriptionOf<T>();
  if (!fields.is_object()) throw std::invalid_argument("'fields' must be a JSON object");
  WarnUnknown(fields, description, component);
  ReadContext context;
  description.ReadObject(static_cast<void*>(&component), Json(fields), context);
  ThrowIfFailed(context.Result(), "fields");
}

/// Writes every described field of a component into fields (what a copy of the object carries).
template <typename T>
void Write(const T& component, nlohmann::json& fields) {
  WriteContext context;
  const Json written = DescriptionOf<T>().WriteObject(static_cast<const void*>(&component), context);
  for (auto it = written.begin(); it != written.end(); ++it) fields[it.key()] = nlohmann::json(it.value());
}

}  // namespace mg::world_fields
