#pragma once
#include <map>
#include <memory>
#include <string>

#include "services/config/IConfigServiceWrapper.h"

namespace mg {

class Resources;

/// The packaged configuration defaults: every file of the resource folder "Configs/" of
/// `resources`, its name (without extension) the key and its text the value.
class ResourcesConfigWrapper : public IConfigServiceWrapper {
 public:
  explicit ResourcesConfigWrapper(std::shared_ptr<const Resources> resources, std::string folder = "Configs");

  /// Reads the folder on the calling thread; the task is finished when it returns. Two files
  /// with the same name are ambiguous: that key is logged and left out.
  Task<void> FetchAsync() override;
  bool ApplyFetched() override { return true; }
  std::vector<std::string> GetKeys(std::string_view configNamespace) override;
  std::string GetValue(std::string_view key, std::string_view configNamespace) override;

 private:
  std::shared_ptr<const Resources> resources_;
  std::string folder_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace mg
