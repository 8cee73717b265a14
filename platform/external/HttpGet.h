#pragma once
// One bounded HTTP GET, run on the calling (worker) thread: http and https addresses only, no
// redirects, a cap on the body's size, time-outs for connecting and for each read, and a deadline
// over the whole request that a slow or trickling server cannot stretch. The remote
// configuration and the game's downloads go through it.
// Errors: std::invalid_argument for an address that is not http(s); std::runtime_error naming
// `what` for a deadline, a stop, a body over the cap, a failed request or a status other than 200.
#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

namespace mg {

struct HttpGetOptions {
  /// Real time from the start of the request to the last byte of the answer.
  int deadlineMs = 30000;
  /// Bounds of one wait in real time (never past the deadline).
  int connectTimeoutMs = 5000;
  int readTimeoutMs = 10000;
  /// A larger answer is refused.
  std::size_t maxBodyBytes = 16u << 20;
  /// What the messages call the request ("remote configuration", "download").
  std::string what = "download";
};

/// The body of a 200 answer. `deadline` counts from when the caller asked (queueing included);
/// a stop requested on `stop` abandons the request at once.
std::string HttpGet(const std::string& url, const HttpGetOptions& options,
                    std::chrono::steady_clock::time_point deadline, std::stop_token stop = {});

}  // namespace mg
