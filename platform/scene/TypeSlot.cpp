/*
 * Numbers types in the order they are first asked for, using one locked map.
 */
#include "platform/scene/TypeSlot.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace mg {

std::size_t TypeSlotOf(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::size_t> slots;
  std::lock_guard lock(mutex);
  // The size is read before the insert, so the first type gets 0; a known type keeps its number.
  return slots.try_emplace(std::type_index(type), slots.size()).first->second;
}

}  // namespace mg
