#pragma once
// The wiring of remote configuration into the application context: the remote fetcher
// (IConfigProvider and IConfigFetcher named FetcherOrigin::Remote), the local one
// (IConfigFetcher named FetcherOrigin::Local), the applier over both and the filler.
#include <functional>
#include <memory>
#include <string>

#include "platform/di/Injector.h"
#include "platform/external/RemoteConfigService.h"

namespace mg {

class Resources;
class ThreadPool;

struct RemoteConfigurationOptions {
  /// The remote service's URL; empty means no remote configuration (the fetch fails at once).
  std::string url;
  /// Where HTTP requests run.
  ThreadPool* workers = nullptr;
  /// Replaces the HTTP source (tests).
  std::shared_ptr<IRemoteConfigService> service;
  /// The designer data holding the packaged defaults (required).
  std::shared_ptr<const Resources> resources;
  /// The folder of the packaged defaults.
  std::string localFolder = "Configs";
};

/// Makes and binds the remote-configuration objects.
void BindRemoteConfiguration(Injector& injector, const RemoteConfigurationOptions& options);

/// The context step that does the same.
std::function<void(Injector&)> RemoteConfigurationBinder(RemoteConfigurationOptions options);

}  // namespace mg
