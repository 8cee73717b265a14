#include "services/config/ResourcesConfigWrapper.h"

#include <stdexcept>

#include "core/config/ConfigDefaults.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "services/config/ConfigErrors.h"

namespace mg {

ResourcesConfigWrapper::ResourcesConfigWrapper(std::shared_ptr<const Resources> resources, std::string folder)
    : resources_(std::move(resources)), folder_(std::move(folder)) {
  if (!resources_) throw std::invalid_argument("the configuration defaults need the resources to read them from");
}

Task<void> ResourcesConfigWrapper::FetchAsync() {
  auto values = LoadConfigDefaults(*resources_, folder_);
  if (!values) {
    LogErrorF("No configuration defaults: the folder '{}' does not exist", (resources_->Root() / folder_).string());
    values_.clear();
  } else {
    values_ = std::move(*values);
  }
  return Task<void>::CompletedTask();
}

std::vector<std::string> ResourcesConfigWrapper::GetKeys(std::string_view) {
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

std::string ResourcesConfigWrapper::GetValue(std::string_view key, std::string_view) {
  auto found = values_.find(key);
  if (found == values_.end()) throw ConfigKeyNotFoundError("The given key '" + std::string(key) + "' was not present.");
  return ReplaceNewlineMarks(found->second);
}

}  // namespace mg
