#pragma once
// One configuration table, fetched once per run from its source. The remote fetcher is
// given the local values as defaults first, so a key the service does not send keeps its
// local value. The fetch's completion may run on a worker thread; the time-out decision
// and the copying of fetched values exclude each other, so either every fetched value is
// in the table before the wait ends or none ever is.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/config/IConfigFetcher.h"
#include "core/config/IConfigProvider.h"
#include "platform/async/TaskCompletionSource.h"
#include "services/config/IConfigServiceWrapper.h"

namespace mg {

/// Made with std::make_shared: callbacks from the fetch and the time-out hold it weakly.
class ConfigFetcher : public IConfigFetcher, public IConfigProvider, public std::enable_shared_from_this<ConfigFetcher> {
 public:
  explicit ConfigFetcher(std::shared_ptr<IConfigServiceWrapper> serviceWrapper = nullptr);

  const std::shared_ptr<IConfigServiceWrapper>& ServiceWrapper() const { return serviceWrapper_; }
  void SetServiceWrapper(std::shared_ptr<IConfigServiceWrapper> wrapper) { serviceWrapper_ = std::move(wrapper); }

  bool IsLoaded() const override;
  void StartFetching() override;
  void SetDefault(const ConfigPairs& pairs) override;
  Task<void> WaitFor(Task<void> delay) override;
  void Wait() override;
  ConfigPairs GetAllConfigPairs() const override;

  std::string GetConfigOf(std::string_view key) override;
  std::string GetMultiConfigOf(std::string_view key) override;

  /// True once the wait gave up on the fetch.
  bool WasTimedOut() const;

 private:
  void OnFetchEnded(bool faulted);
  void SetIsLoaded(bool loaded);  // under mutex_
  void Put(std::string key, std::string value);  // under mutex_
  void CheckReadable() const;  // under mutex_
  /// Itself when not owned by a shared_ptr (it must then outlive its fetch), else null.
  ConfigFetcher* Unshared();

  std::shared_ptr<IConfigServiceWrapper> serviceWrapper_;
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> table_;  // in table order
  std::unordered_map<std::string, std::size_t> index_;
  bool isLoaded_ = false;
  bool wasStarted_ = false;
  bool wasFetchingTimedOut_ = false;
  bool wasProvidedWithDefaultValues_ = false;
  std::shared_ptr<TaskCompletionSource<void>> fetching_;
};

/// Lower case as the invariant culture has it for the keys (ASCII letters).
std::string ToLowerKey(std::string_view key);

}  // namespace mg
