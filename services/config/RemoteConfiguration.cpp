#include "services/config/RemoteConfiguration.h"

#include <stdexcept>

#include "core/config/FetcherOrigin.h"
#include "core/config/IConfigTypeFiller.h"
#include "core/startup/ApplyFetchedConfigsCommand.h"
#include "platform/external/RemoteConfigHttpSource.h"
#include "services/config/BackedUpConfigApplier.h"
#include "services/config/ConfigFetcher.h"
#include "services/config/ConfigTypeFiller.h"
#include "services/config/FirebaseRemoteConfigWrapper.h"
#include "services/config/ResourcesConfigWrapper.h"

namespace mg {

namespace {
/// Past the start-up's wait, and a little grace, an answer could no longer be used: the
/// request is abandoned there.
constexpr int kRemoteConfigGraceMs = 1000;
constexpr int kRemoteConfigDeadlineMs = ApplyFetchedConfigsCommand::kWaitMilliseconds + kRemoteConfigGraceMs;
}  // namespace

void BindRemoteConfiguration(Injector& injector, const RemoteConfigurationOptions& options) {
  std::shared_ptr<IRemoteConfigService> service = options.service;
  if (!service) {
    if (options.workers == nullptr) throw std::invalid_argument("remote configuration needs a worker pool");
    RemoteConfigHttpOptions http;
    http.url = options.url;
    http.deadlineMs = kRemoteConfigDeadlineMs;
    service = std::make_shared<RemoteConfigHttpSource>(std::move(http), *options.workers);
  }
  auto remote = std::make_shared<ConfigFetcher>(std::make_shared<FirebaseRemoteConfigWrapper>(service));
  auto local = std::make_shared<ConfigFetcher>(std::make_shared<ResourcesConfigWrapper>(options.resources, options.localFolder));
  auto applier = std::make_shared<BackedUpConfigApplier>(remote, local);

  injector.Bind<IConfigProvider>().ToValue(remote);
  injector.Bind<IConfigFetcher>().Named(FetcherOrigin::Remote).ToValue(remote);
  injector.Bind<IConfigFetcher>().Named(FetcherOrigin::Local).ToValue(local);

  auto filler = std::make_shared<ConfigTypeFiller>(applier, std::make_shared<PostProcessorsFactory>());
  injector.Bind<IConfigTypeFiller, ConfigTypeFiller>().ToValue(filler);
}

std::function<void(Injector&)> RemoteConfigurationBinder(RemoteConfigurationOptions options) {
  return [options = std::move(options)](Injector& injector) { BindRemoteConfiguration(injector, options); };
}

}  // namespace mg
