#pragma once
#include <memory>

#include "platform/external/RemoteConfigService.h"
#include "services/config/IConfigServiceWrapper.h"

namespace mg {

/// The remote configuration service as a fetcher's source.
class FirebaseRemoteConfigWrapper : public IConfigServiceWrapper {
 public:
  explicit FirebaseRemoteConfigWrapper(std::shared_ptr<IRemoteConfigService> service) : service_(std::move(service)) {}

  Task<void> FetchAsync() override;
  bool ApplyFetched() override;
  std::vector<std::string> GetKeys(std::string_view configNamespace) override;
  std::string GetValue(std::string_view key, std::string_view configNamespace) override;

 private:
  std::shared_ptr<IRemoteConfigService> service_;
};

}  // namespace mg
