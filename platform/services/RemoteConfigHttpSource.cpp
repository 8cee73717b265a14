#include "platform/services/RemoteConfigHttpSource.h"

#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/async/ThreadPool.h"
#include "platform/reflect/ParseJson.h"
#include "platform/services/HttpRequestGuard.h"

namespace mg {

namespace {
struct Url {
  std::string origin;  // scheme://host[:port]
  std::string path;
};

Url SplitUrl(const std::string& url) {
  const bool http = url.rfind("http://", 0) == 0;
  const bool https = url.rfind("https://", 0) == 0;
  if (!http && !https) throw std::invalid_argument("the remote configuration URL must start with http:// or https://");
  std::size_t hostStart = url.find("//") + 2;
  std::size_t pathStart = url.find('/', hostStart);
  Url parts;
  parts.origin = url.substr(0, pathStart);
  parts.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  if (parts.origin.size() <= hostStart) throw std::invalid_argument("the remote configuration URL has no host");
  return parts;
}
}  // namespace

RemoteConfigHttpSource::RemoteConfigHttpSource(RemoteConfigHttpOptions options, ThreadPool& workers)
    : options_(std::move(options)), workers_(workers) {}

Task<void> RemoteConfigHttpSource::FetchAsync() {
  if (options_.url.empty()) {
    return Task<void>::FromException(std::make_exception_ptr(std::runtime_error("no remote configuration URL is set")));
  }
  // The deadline counts from here: time spent queued behind other work is part of the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.deadlineMs);
  return workers_.Run([this, deadline, stop = workers_.StopToken()] { Fetch(deadline, stop); });
}

void RemoteConfigHttpSource::Fetch(std::chrono::steady_clock::time_point deadline, std::stop_token stop) {
  Url url = SplitUrl(options_.url);
  HttpRequestGuard guard(deadline, std::move(stop));
  auto ended = [&] {
    switch (guard.Ended()) {
      case HttpRequestGuard::End::None: return;
      case HttpRequestGuard::End::Stopped:
        throw std::runtime_error("remote configuration request abandoned: the game is quitting");
      case HttpRequestGuard::End::Deadline:
        throw std::runtime_error("remote configuration did not arrive within " + std::to_string(options_.deadlineMs) +
                                 " ms");
    }
  };
  ended();
  const auto remaining = guard.Remaining();
  httplib::Client client(url.origin);
  client.set_socket_options([&guard](socket_t socket) { guard.Adopt(socket); });
  client.set_connection_timeout(std::min(std::chrono::milliseconds(options_.connectTimeoutMs), remaining));
  client.set_read_timeout(std::min(std::chrono::milliseconds(options_.readTimeoutMs), remaining));
  client.set_write_timeout(std::min(std::chrono::milliseconds(options_.readTimeoutMs), remaining));
  client.set_follow_location(false);
  std::string body;
  bool tooLarge = false;
  auto result = client.Get(
      url.path.c_str(),
      [&](const char* data, size_t length) {
        if (guard.Ended() != HttpRequestGuard::End::None) return false;
        if (body.size() + length > options_.maxBodyBytes) {
          tooLarge = true;
          return false;
        }
        body.append(data, length);
        return true;
      },
      [&](uint64_t, uint64_t) { return guard.Ended() == HttpRequestGuard::End::None; });
  if (tooLarge) throw std::runtime_error("the remote configuration answer is larger than allowed");
  if (!result) {
    // A request the guard cut short says so, however the library saw it end.
    ended();
    throw std::runtime_error("remote configuration request failed: " + httplib::to_string(result.error()));
  }
  if (result->status != 200) throw std::runtime_error("remote configuration answered HTTP " + std::to_string(result->status));
  auto values = ParseBody(body);
  std::lock_guard lock(mutex_);
  values_ = std::move(values);
}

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
