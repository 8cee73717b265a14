#pragma once
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/helpers/TypeNameKey.h"

namespace mg {

/// The closed list of types the readers may make, under their current names.
class TypeNameRegistry {
 public:
  /// Registers `type` under its current (assembly, type) name. Throws
  /// std::invalid_argument when the name or the type is registered already.
  void Register(const TypeNameKey& name, std::type_index type);
  template <typename T>
  void Register(std::string assemblyName, std::string typeName) {
    Register(TypeNameKey{std::move(assemblyName), std::move(typeName)}, std::type_index(typeid(T)));
  }

  /// The registered type of that name, or nullopt.
  std::optional<std::type_index> BindToType(const TypeNameKey& name) const;
  /// The current name of a registered type, or nullopt.
  std::optional<TypeNameKey> BindToName(std::type_index type) const;

 private:
  std::unordered_map<TypeNameKey, std::type_index> types_;
  std::unordered_map<std::type_index, TypeNameKey> names_;
};

}  // namespace mg
