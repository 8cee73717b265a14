#pragma once
// The (assembly, type) pair a "$type" tag names. A missing string differs from an
// empty one.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

struct TypeNameKey {
  std::optional<std::string> AssemblyName;
  std::optional<std::string> TypeName;

  /// Equal when both strings are (ordinal; two missing strings are equal).
  friend bool operator==(const TypeNameKey&, const TypeNameKey&) = default;

  /// Hash of AssemblyName xor hash of TypeName; a missing string counts as 0.
  std::size_t Hash() const;

  /// Splits a tag "Type.Name, Assembly" at its first top-level comma (commas inside
  /// [] belong to generic arguments); without a comma the assembly is missing.
  static TypeNameKey FromTypeTag(std::string_view tag);
  /// "Type.Name, Assembly", or the type name alone when the assembly is missing.
  std::string ToTypeTag() const;
};

}  // namespace mg

template <>
struct std::hash<mg::TypeNameKey> {
  std::size_t operator()(const mg::TypeNameKey& key) const { return key.Hash(); }
};
