#include "platform/scene/ComponentFields.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace mg::component_fields {

void ThrowIfFailed(const ReadResult& result, const std::string& what) {
  if (result.Ok()) return;
  std::string message;
  for (const ReadError& error : result.errors) {
    if (!message.empty()) message += "; ";
    message += "field '" + (error.path.empty() ? what : error.path) + "': " + error.message;
  }
  throw std::invalid_argument(message);
}

void WarnUnknown(const nlohmann::json& fields, const TypeDescription& description, const Component& owner) {
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    if (description.FindIgnoringCase(it.key()) != nullptr) continue;
    LogWarningF("Template: component '{}' on '{}' has no field '{}' (ignored)", ComponentRegistry::NameOf(owner),
                owner.gameObject().Name(), it.key());
  }
}

void Read(const nlohmann::json& fields, const TypeDescription& description, void* object, const Component& owner) {
  if (fields.is_null()) return;
  if (!fields.is_object()) throw std::invalid_argument("'fields' must be a JSON object");
  WarnUnknown(fields, description, owner);
  ReadOptions options;
  options.origin = &owner.transform();
  ReadContext context(options);
  description.ReadObject(object, Json(fields), context);
  ThrowIfFailed(context.Result(), "fields");
}

void Write(const TypeDescription& description, const void* object, const Component& owner, nlohmann::json& fields) {
  WriteOptions options;
  options.origin = &owner.transform();
  WriteContext context(options);
  const Json written = description.WriteObject(object, context);
  for (auto it = written.begin(); it != written.end(); ++it) fields[it.key()] = nlohmann::json(it.value());
}

}  // namespace mg::component_fields
