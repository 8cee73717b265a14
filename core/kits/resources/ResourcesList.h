#pragma once
// Cached loads of one kind of asset under a path prefix ("Content/" + id). A missing asset
// is cached as none and loaded again by the next request.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/context/ICoroutineProvider.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/log/Log.h"

namespace mg {

template <typename TKey, typename TValue>
class ResourcesList {
 public:
  using Asset = std::shared_ptr<const TValue>;
  /// Loads the asset at a resource path; null when there is none.
  using Loader = std::function<Asset(const std::string& path)>;

  ResourcesList(ICoroutineProvider& coroutines, std::string prefix, Loader load)
      : coroutines_(coroutines), prefix_(std::move(prefix)), load_(std::move(load)) {}

  /// The cached asset at once, or a load started as a routine that stores its result (also
  /// none) in the cache when it ends; overlapping loads of one id each store theirs.
  Task<Asset> GetAsync(const TKey& id) {
    const std::string key = Text(id);
    if (auto it = items_.find(key); it != items_.end() && it->second) return Task<Asset>::FromResult(it->second);
    TaskCompletionSource<Asset> source;
    coroutines_.StartCoroutine(Load(key, source));
    return source.GetTask();
  }
  /// The cached asset, else a load that is not cached.
  Asset Get(const TKey& id) {
    const std::string key = Text(id);
    if (auto it = items_.find(key); it != items_.end() && it->second) return it->second;
    return LoadAt(key);
  }
  /// Whether an asset is there (what the check loads is released again).
  bool Exists(int id) { return LoadAt(std::to_string(id)) != nullptr; }
  /// Releases every cached asset; the next request loads it again.
  void Drop() {
    for (auto& [key, asset] : items_) asset.reset();
  }
  std::size_t Cached() const {
    std::size_t count = 0;
    for (const auto& [key, asset] : items_) count += asset ? 1 : 0;
    return count;
  }

 private:
  static std::string Text(const TKey& id) {
    if constexpr (std::integral<TKey>) {
      return std::to_string(id);
    } else {
      return std::string(id);
    }
  }
  // The host's loads finish within the call, so the routine ends in its first step: no
  // update is waited for that the host does not need.
  Routine Load(std::string key, TaskCompletionSource<Asset> source) {
    Asset asset = LoadAt(key);
    items_[key] = asset;
    source.TrySetResult(std::move(asset));
    co_return;
  }

  // An id names an asset inside the prefix's folder: one that climbs out of it ("../Keys/save")
  // or starts over at the root finds nothing.
  Asset LoadAt(const std::string& key) const {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos || key == ".." ||
        key.starts_with("../") || key.ends_with("/..") || key.find("/../") != std::string::npos) {
      LogWarning("no local resource may be named " + key);
      return nullptr;
    }
    return load_(prefix_ + key);
  }

  ICoroutineProvider& coroutines_;
  std::string prefix_;
  Loader load_;
  std::map<std::string, Asset> items_;
};

}  // namespace mg
