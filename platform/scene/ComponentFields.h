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
// The work of the two templates below, done once for every type: `object` is the described
// type's own object (which `owner` is a base of).
void Read(const nlohmann::json& fields, const TypeDescription& description, void* object, const Component& owner);
void Write(const TypeDescription& description, const void* object, const Component& owner, nlohmann::json& fields);
}  // namespace component_fields

/// Fills a described component from its template fields (see the convention above).
template <typename T>
void ReadComponentFields(const nlohmann::json& fields, T& component) {
  component_fields::Read(fields, DescriptionOf<T>(), static_cast<void*>(&component), component);
}

/// Writes every described field of a component into fields (what a copy of the object carries).
template <typename T>
void WriteComponentFields(const T& component, nlohmann::json& fields) {
  component_fields::Write(DescriptionOf<T>(), static_cast<const void*>(&component), component, fields);
}

}  // namespace mg
