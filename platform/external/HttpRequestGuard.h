#pragma once
// Ends one blocking HTTP request when its deadline passes or a stop is requested. The
// request's sockets are handed in as they are made; ending shuts them down, which wakes
// whatever waits on them (connect, TLS handshake, headers, body) at once, where the
// library's own time-outs restart with every byte a slow server trickles.
//
// A write to a socket that was shut down (by the guard or by the server) raises SIGPIPE,
// which would end the process; TLS writes through plain write(), so the guard holds the
// signal back on the requesting thread for as long as it lives.
// Errors: none; ending a request that already ended does nothing.
#include <csignal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace mg {

class HttpRequestGuard {
 public:
  using Clock = std::chrono::steady_clock;
  enum class End { None, Deadline, Stopped };

  /// Starts watching at once. Made and destroyed on the thread that runs the request.
  HttpRequestGuard(Clock::time_point deadline, std::stop_token stop);
  /// Stops watching and releases the sockets it was given.
  ~HttpRequestGuard();
  HttpRequestGuard(const HttpRequestGuard&) = delete;
  HttpRequestGuard& operator=(const HttpRequestGuard&) = delete;

  /// A socket of the request (the HTTP client's socket-options hook). A copy of the
  /// descriptor is kept, so a number the client closed and the process reused elsewhere
  /// is never shut down. Shut down at once when the request has already ended.
  void Adopt(int socket);
  /// Why the request must end, checking the deadline and the stop now.
  End Ended();
  /// Time left before the deadline (zero once it passed).
  std::chrono::milliseconds Remaining() const;

 private:
  void Watch(std::stop_token stop);
  void EndLocked(End why);  // under mutex_

  sigset_t previousMask_;
  Clock::time_point deadline_;
  std::stop_token stop_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<int> sockets_;
  End ended_ = End::None;
  bool finished_ = false;
  std::thread watcher_;
};

}  // namespace mg
