/*
 * Keeps the table of the last good fetch and answers lookups from it. FetchAsync fixes the
 * deadline and queues Fetch on a worker, which downloads, parses and then swaps the whole table
 * in. The mutex guards values_, which that swap shares with the readers.
 */
#include "platform/external/RemoteConfigHttpSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/async/ThreadPool.h"
#include "platform/reflect/ParseJson.h"
#include "platform/external/HttpGet.h"

namespace mg {

RemoteConfigHttpSource::RemoteConfigHttpSource(RemoteConfigHttpOptions options, ThreadPool& workers)
    : options_(std::move(options)), workers_(workers) {}

Task<void> RemoteConfigHttpSource::FetchAsync() {
  if (options_.url.empty()) {
    return Task<void>::FromException(std::make_exception_ptr(std::runtime_error("no remote configuration URL is set")));
  }
  // The deadline counts from here: time spent queued behind other work is part of the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.deadlineMs);
  // The queued work captures this, so the source must stay alive until the task has ended.
  return workers_.Run([this, deadline, stop = workers_.StopToken()] { Fetch(deadline, stop); });
}

void RemoteConfigHttpSource::Fetch(std::chrono::steady_clock::time_point deadline, std::stop_token stop) {
  HttpGetOptions get;
  get.deadlineMs = options_.deadlineMs;
  get.connectTimeoutMs = options_.connectTimeoutMs;
  get.readTimeoutMs = options_.readTimeoutMs;
  get.maxBodyBytes = options_.maxBodyBytes;
  get.what = "remote configuration";
  // Download and parsing finish before the lock is taken: readers do not wait on the network, and
  // an exception leaves the old values in place.
  auto values = ParseBody(HttpGet(options_.url, get, deadline, std::move(stop)));
  std::lock_guard lock(mutex_);
  values_ = std::move(values);
}

// Strings lose their quotes and other values become JSON text: {"a":"x","b":5,"c":[1]} gives a =
// x, b = 5 and c = [1].
std::map<std::string, std::string> RemoteConfigHttpSource::ParseBody(const std::string& body) {
  // Writing a value back to text below recurses once per level, on a worker: the reader bounds the nesting.
  std::string error;
  const std::optional<nlohmann::json> json = ParseJson<nlohmann::json>(body, &error);
  if (!json) throw std::runtime_error("the remote configuration answer is not JSON: " + error);
  if (!json->is_object()) throw std::runtime_error("the remote configuration answer is not a JSON object");
  std::map<std::string, std::string> values;
  for (auto& [key, value] : json->items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

// Copies the keys in the map's sorted order. A fetch may replace the table between Keys and Value,
// so a listed key can be gone when it is read.
std::vector<std::string> RemoteConfigHttpSource::Keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

std::string RemoteConfigHttpSource::Value(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto found = values_.find(key);
  if (found == values_.end()) throw std::out_of_range("the remote configuration has no key " + key);
  return found->second;
}

}  // namespace mg
