#pragma once
// The remote configuration over HTTP: GET on a URL answering one JSON object whose members
// are the keys and whose values are the keys' JSON texts (a value that is not a string is
// taken as the JSON text it is). The request runs on a worker; without a URL the fetch
// fails at once, so the packaged defaults serve. A request that has not ended by its
// deadline, or when the workers shut down, is abandoned: a slow or trickling server never
// keeps the game from quitting.
// Errors: the fetch task fails (std::runtime_error with the HTTP status or the parse error) and the
// packaged defaults serve; a bad URL throws std::invalid_argument at construction; an absent key
// throws std::out_of_range.
#include <chrono>
#include <map>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/external/RemoteConfigService.h"

namespace mg {

class ThreadPool;

struct RemoteConfigHttpOptions {
  /// "http://host[:port]/path" or "https://..."; empty for none.
  std::string url;
  /// Real time from FetchAsync() to the last byte of the answer, across connecting, the
  /// TLS handshake, the headers and the body (the game ties it to its start-up wait).
  int deadlineMs = 6000;
  /// Bounds of one wait in real time (never past the deadline).
  int connectTimeoutMs = 5000;
  int readTimeoutMs = 10000;
  /// A larger answer is refused as malformed.
  std::size_t maxBodyBytes = 4u << 20;
};

class RemoteConfigHttpSource : public IRemoteConfigService {
 public:
  /// Requests run on `workers`, which must outlive every fetch; their shutdown abandons a
  /// request still under way.
  RemoteConfigHttpSource(RemoteConfigHttpOptions options, ThreadPool& workers);

  /// One GET on a worker: success replaces all values at once; a missing URL, a timeout, an
  /// HTTP error, a large or malformed answer fault the task and keep the old values.
  Task<void> FetchAsync() override;
  /// The values of the last good fetch; any thread. Value throws std::out_of_range for an
  /// unknown key.
  std::vector<std::string> Keys() const override;
  std::string Value(const std::string& key) const override;

  /// Reads an answer body into key/value texts; throws std::runtime_error when it is not one JSON object.
  static std::map<std::string, std::string> ParseBody(const std::string& body);

 private:
  void Fetch(std::chrono::steady_clock::time_point deadline, std::stop_token stop);

  RemoteConfigHttpOptions options_;
  ThreadPool& workers_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> values_;
};

}  // namespace mg
