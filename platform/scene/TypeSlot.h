#pragma once
// Small dense numbers for types, so a look-up by type that runs every update (a component
// asking for its service, a search for the components of a type) indexes a vector instead
// of hashing the type's name. A type has one number in the whole process, even when two
// libraries each hold a copy of its type_info.
// Errors: none.
#include <cstddef>
#include <typeinfo>

namespace mg {

/// The number of a type: the first call for a type takes a lock and hashes its name.
std::size_t TypeSlotOf(const std::type_info& type);

/// The number of T, worked out once per library.
template <typename T>
std::size_t TypeSlot() {
  static const std::size_t slot = TypeSlotOf(typeid(T));
  return slot;
}

}  // namespace mg
