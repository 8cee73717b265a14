#pragma once
// A loopback server that accepts and then never finishes: it keeps silent, or trickles
// the headers or the body of its answer, a byte every fifth of a second, until the client
// goes away. Only its own thread waits; it serves one client at a time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace mg::testing {

class TrickleHttpServer {
 public:
  enum class Stall { Silent, Headers, Body };

  explicit TrickleHttpServer(Stall stall) : stall_(stall) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot open a loopback listener");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TrickleHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
    ::close(listener_);
  }

  std::string Url(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + "/config";
  }
  /// Blocks until a client has connected (and, unless silent, sent its request).
  void WaitForClient() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return clients_ > 0; });
  }

 private:
  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }
  /// Waits one trickle step; false once stopping.
  bool Pause() {
    std::unique_lock lock(mutex_);
    return !changed_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; });
  }
  void Accepted() {
    {
      std::lock_guard lock(mutex_);
      ++clients_;
    }
    changed_.notify_all();
  }

  void Serve() {
    while (!Stopping()) {
      pollfd polled{listener_, POLLIN, 0};
      if (::poll(&polled, 1, 50) <= 0) continue;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      Talk(client);
      ::close(client);
    }
  }

  void Talk(int client) {
    if (stall_ != Stall::Silent && !ReadRequest(client)) return;
    Accepted();
    std::string answer;
    std::size_t sentAtOnce = 0;
    if (stall_ == Stall::Headers) {
      answer = "HTTP/1.1 200 OK\r\n";
      for (int i = 0; i < 10000; ++i) answer += "X-Slow-" + std::to_string(i) + ": a\r\n";
    } else if (stall_ == Stall::Body) {
      answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n";
      sentAtOnce = answer.size();
      answer += "{\"level_cap\": \"";
      answer.append(100000, '1');
    }
    if (sentAtOnce > 0 && ::send(client, answer.data(), sentAtOnce, MSG_NOSIGNAL) < 0) return;
    for (std::size_t at = sentAtOnce; Pause();) {
      if (stall_ == Stall::Silent) {
        // Only notice the client leaving.
        char ignored[256];
        const ssize_t got = ::recv(client, ignored, sizeof ignored, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return;
        continue;
      }
      if (at >= answer.size() || ::send(client, answer.data() + at, 1, MSG_NOSIGNAL) != 1) return;
      ++at;
    }
  }

  /// Reads up to the end of the request's headers; false when the client left or stopping.
  bool ReadRequest(int client) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd polled{client, POLLIN, 0};
      if (::poll(&polled, 1, 50) <= 0) {
        if (Stopping()) return false;
        continue;
      }
      char buffer[1024];
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return false;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }

  Stall stall_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int clients_ = 0;
  bool stopping_ = false;
};

}  // namespace mg::testing
