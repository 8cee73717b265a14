#include "core/helpers/TypeNameRegistry.h"

#include <stdexcept>

namespace mg {

void TypeNameRegistry::Register(const TypeNameKey& name, std::type_index type) {
  if (types_.count(name)) throw std::invalid_argument("type name registered twice: " + name.ToTypeTag());
  if (names_.count(type)) throw std::invalid_argument("type registered twice under " + name.ToTypeTag());
  types_.emplace(name, type);
  names_.emplace(type, name);
}

std::optional<std::type_index> TypeNameRegistry::BindToType(const TypeNameKey& name) const {
  auto it = types_.find(name);
  if (it == types_.end()) return std::nullopt;
  return it->second;
}

std::optional<TypeNameKey> TypeNameRegistry::BindToName(std::type_index type) const {
  auto it = names_.find(type);
  if (it == names_.end()) return std::nullopt;
  return it->second;
}

}  // namespace mg
