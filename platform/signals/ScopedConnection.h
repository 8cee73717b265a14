#pragma once
// A subscription held by a subscriber that is not a lifetime owner (a plain object, a
// test, the application shell): the subscription lasts while the connection does.
//
//   ScopedConnection started = gameStarted->Connect(*this, &GameApplication::OnGameStarted);
//
// The connection knows nothing of its signal, so either may go first.
// Errors: none.
#include <memory>

#include "platform/lifetime/Lifetime.h"

namespace mg {

template <typename... Args>
class Signal;

/// Ends its subscription when destroyed, disconnected or assigned over. Movable, not copyable;
/// an empty (default, moved-from or refused) connection holds nothing.
class ScopedConnection {
 public:
  /// An empty connection; moving one leaves the source empty, so exactly one object ends it.
  ScopedConnection() = default;
  ScopedConnection(ScopedConnection&&) noexcept = default;
  /// Ends the subscription held so far and takes over the other one.
  ScopedConnection& operator=(ScopedConnection&&) noexcept = default;
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() = default;

  /// Ends the subscription now; does nothing on an empty connection.
  void Disconnect() { lifetime_.reset(); }
  /// True from Connect until it is disconnected or moved from (a listener taken off through
  /// the signal's RemoveListener is not seen here).
  bool Connected() const { return lifetime_ != nullptr; }

 private:
  template <typename... Args>
  friend class Signal;
  explicit ScopedConnection(std::unique_ptr<Lifetime> lifetime) : lifetime_(std::move(lifetime)) {}
  // On the heap so the signal's watch survives moves of the connection.
  std::unique_ptr<Lifetime> lifetime_;
};

}  // namespace mg
