#include "platform/services/HttpRequestGuard.h"

#include <algorithm>

#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mg {

HttpRequestGuard::HttpRequestGuard(Clock::time_point deadline, std::stop_token stop)
    : deadline_(deadline), stop_(std::move(stop)) {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, &previousMask_);
  watcher_ = std::thread([this] { Watch(stop_); });
}

HttpRequestGuard::~HttpRequestGuard() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  wake_.notify_all();
  watcher_.join();
  for (int socket : sockets_) ::close(socket);
  // A SIGPIPE raised meanwhile is pending on this thread: take it before unblocking.
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  sigset_t pending;
  if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1 && sigismember(&previousMask_, SIGPIPE) == 0) {
    const timespec now{0, 0};
    sigtimedwait(&pipe, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void HttpRequestGuard::Watch(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // Wakes on the stop request as well as on the deadline and the end of the request.
  const bool finished = wake_.wait_until(lock, stop, deadline_, [this] { return finished_; });
  if (finished) return;
  EndLocked(stop.stop_requested() ? End::Stopped : End::Deadline);
}

void HttpRequestGuard::EndLocked(End why) {
  if (ended_ != End::None) return;
  ended_ = why;
  for (int socket : sockets_) ::shutdown(socket, SHUT_RDWR);
}

void HttpRequestGuard::Adopt(int socket) {
  const int copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
  std::lock_guard lock(mutex_);
  if (copy < 0) {
    // Without a copy the socket cannot be shut down safely later: end the request now.
    ::shutdown(socket, SHUT_RDWR);
    return;
  }
  sockets_.push_back(copy);
  if (ended_ != End::None) ::shutdown(copy, SHUT_RDWR);
}

HttpRequestGuard::End HttpRequestGuard::Ended() {
  std::lock_guard lock(mutex_);
  if (ended_ == End::None && stop_.stop_requested()) EndLocked(End::Stopped);
  if (ended_ == End::None && Clock::now() >= deadline_) EndLocked(End::Deadline);
  return ended_;
}

std::chrono::milliseconds HttpRequestGuard::Remaining() const {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  return std::max(left, std::chrono::milliseconds(0));
}

}  // namespace mg
