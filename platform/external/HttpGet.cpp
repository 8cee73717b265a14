/*
 * Downloads one body over HTTP or HTTPS on the calling thread, or throws with the reason. The
 * address is split into origin and path, and a guard is then tied to the client's sockets so that
 * a deadline or a stop can cut a blocked connect or read. Chunks gather in a local string up to
 * the cap. Failures are told apart in a fixed order: size, the guard's reason, the library's
 * error, then the status.
 */
#include "platform/external/HttpGet.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

#include "platform/external/HttpRequestGuard.h"

namespace mg {

namespace {
struct Url {
  std::string origin;  // scheme://host[:port]
  std::string path;
};

Url SplitUrl(const std::string& url, const std::string& what) {
  const bool http = url.rfind("http://", 0) == 0;
  const bool https = url.rfind("https://", 0) == 0;
  if (!http && !https) throw std::invalid_argument("the " + what + " URL must start with http:// or https://");
  std::size_t hostStart = url.find("//") + 2;
  std::size_t pathStart = url.find('/', hostStart);
  Url parts;
  parts.origin = url.substr(0, pathStart);
  parts.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  if (parts.origin.size() <= hostStart) throw std::invalid_argument("the " + what + " URL has no host");
  return parts;
}
}  // namespace

std::string HttpGet(const std::string& address, const HttpGetOptions& options,
                    std::chrono::steady_clock::time_point deadline, std::stop_token stop) {
  Url url = SplitUrl(address, options.what);
  // Declared before the client, whose socket hook refers to it, so it is destroyed after the
  // client.
  HttpRequestGuard guard(deadline, std::move(stop));
  auto ended = [&] {
    switch (guard.Ended()) {
      case HttpRequestGuard::End::None: return;
      case HttpRequestGuard::End::Stopped:
        throw std::runtime_error(options.what + " request abandoned: the game is quitting");
      case HttpRequestGuard::End::Deadline:
        throw std::runtime_error(options.what + " did not arrive within " + std::to_string(options.deadlineMs) + " ms");
    }
  };
  // The deadline was set by the caller, so it may have passed before a connection is even tried.
  ended();
  const auto remaining = guard.Remaining();
  httplib::Client client(url.origin);
  client.set_socket_options([&guard](socket_t socket) { guard.Adopt(socket); });
  // With 3000 ms left, the default limits of 5000 ms to connect and 10000 ms to read both become
  // 3000.
  client.set_connection_timeout(std::min(std::chrono::milliseconds(options.connectTimeoutMs), remaining));
  client.set_read_timeout(std::min(std::chrono::milliseconds(options.readTimeoutMs), remaining));
  client.set_write_timeout(std::min(std::chrono::milliseconds(options.readTimeoutMs), remaining));
  client.set_follow_location(false);
  std::string body;
  bool tooLarge = false;
  auto result = client.Get(
      url.path.c_str(),
      [&](const char* data, size_t length) {
        if (guard.Ended() != HttpRequestGuard::End::None) return false;
        // A body of exactly maxBodyBytes passes. Returning false makes Get fail as cancelled, so
        // tooLarge has to be tested before the result's own error.
        if (body.size() + length > options.maxBodyBytes) {
          tooLarge = true;
          return false;
        }
        body.append(data, length);
        return true;
      },
      [&](uint64_t, uint64_t) { return guard.Ended() == HttpRequestGuard::End::None; });
  if (tooLarge) throw std::runtime_error("the " + options.what + " answer is larger than allowed");
  if (!result) {
    // A request the guard cut short says so, however the library saw it end.
    ended();
    throw std::runtime_error(options.what + " request failed: " + httplib::to_string(result.error()));
  }
  if (result->status != 200) throw std::runtime_error(options.what + " answered HTTP " + std::to_string(result->status));
  return body;
}

}  // namespace mg
