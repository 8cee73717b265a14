#include "core/helpers/SaveGameSerializationBinder.h"

#include <stdexcept>

namespace mg {

SaveGameSerializationBinder::SaveGameSerializationBinder(std::shared_ptr<const TypeNameRegistry> parentBinder,
                                                         const std::vector<SerializationTypeMapping>& mappings)
    : parentBinder_(std::move(parentBinder)) {
  if (!parentBinder_) throw std::invalid_argument("the binder needs a type registry");
  for (const auto& mapping : mappings) {
    TypeNameKey key{mapping.AssemblyName, mapping.TypeName};
    if (!parentBinder_->BindToName(mapping.Type))
      throw std::invalid_argument("mapping of " + key.ToTypeTag() + " to a type that is not registered");
    if (!typeNameToTypeMap_.emplace(key, mapping.Type).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + key.ToTypeTag());
  }
}

std::optional<std::type_index> SaveGameSerializationBinder::BindToType(const std::optional<std::string>& assemblyName,
                                                                       const std::string& typeName) const {
  const TypeNameKey key{assemblyName, typeName};
  auto it = typeNameToTypeMap_.find(key);
  if (it != typeNameToTypeMap_.end()) return it->second;
  return parentBinder_->BindToType(key);
}

std::optional<TypeNameKey> SaveGameSerializationBinder::BindToName(std::type_index type) const {
  return parentBinder_->BindToName(type);
}

}  // namespace mg
