#include "platform/world/ChangeStamp.h"

#include <atomic>

namespace mg {

uint64_t NextChangeStamp() {
  // Atomic because materials may be made while designer data loads on a worker.
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace mg
