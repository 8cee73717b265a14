#pragma once
// Resolves the (assembly, type) names written in saves and configuration values
// to the game's types. Only registered types can ever come out: a text that
// names anything else resolves to nothing, so data cannot choose what gets made.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/helpers/TypeNameKey.h"
#include "core/helpers/TypeNameRegistry.h"

namespace mg {

/// One renaming: a name written by an older build and the type it means now.
struct SerializationTypeMapping {
  std::string AssemblyName;
  std::string TypeName;
  std::type_index Type;
};

class SaveGameSerializationBinder {
 public:
  /// The mappings are looked at first, then the registry. Throws
  /// std::invalid_argument for two mappings of the same pair, and for a mapping to
  /// a type the registry does not hold (it could never be read).
  SaveGameSerializationBinder(std::shared_ptr<const TypeNameRegistry> parentBinder,
                              const std::vector<SerializationTypeMapping>& mappings);

  /// The mapped type for an old name, else the registry's type; nullopt for a name
  /// neither knows, which the reader treats as an error for that value.
  std::optional<std::type_index> BindToType(const std::optional<std::string>& assemblyName,
                                            const std::string& typeName) const;
  /// The current name of a type (the registry's); writing always uses it.
  std::optional<TypeNameKey> BindToName(std::type_index type) const;

 private:
  std::shared_ptr<const TypeNameRegistry> parentBinder_;
  std::unordered_map<TypeNameKey, std::type_index> typeNameToTypeMap_;
};

}  // namespace mg
