#include "core/helpers/SocketExtensions.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "core/async/AsyncTools.h"

namespace mg {

Task<int> SocketExtensions::ReceiveAsync(int socket, std::span<std::byte> buffer, int offset, int size, int flags) {
  if (offset < 0 || size < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) > buffer.size()) {
    return Task<int>::FromException(
        std::make_exception_ptr(std::out_of_range("ReceiveAsync: the range lies outside the buffer")));
  }
  std::byte* into = buffer.data() + offset;
  return AsyncTools::HostPool().Run([socket, into, size, flags] {
    ssize_t received;
    do {
      received = ::recv(socket, into, static_cast<std::size_t>(size), flags);
    } while (received < 0 && errno == EINTR);
    if (received < 0) throw std::system_error(errno, std::generic_category(), "ReceiveAsync");
    return static_cast<int>(received);
  });
}

}  // namespace mg
