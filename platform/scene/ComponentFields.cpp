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

}  // namespace mg::component_fields
