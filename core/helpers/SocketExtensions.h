#pragma once
// Receiving from a socket without blocking the main thread: the receive runs on a worker and the
// task resumes its awaiter on the main thread.
#include <cstddef>
#include <span>

#include "platform/async/Task.h"

namespace mg {

class SocketExtensions {
 public:
  /// Receives at most `size` bytes into buffer[offset, offset + size) from `socket` (recv flags
  /// as given); the result is the count received, 0 when the peer closed.
  /// Errors: a range outside the buffer faults the task with std::out_of_range before anything
  /// is read; a failed receive faults it with std::system_error carrying errno.
  static Task<int> ReceiveAsync(int socket, std::span<std::byte> buffer, int offset, int size, int flags = 0);
};

}  // namespace mg
