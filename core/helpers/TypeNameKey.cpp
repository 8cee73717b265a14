#include "core/helpers/TypeNameKey.h"

namespace mg {

std::size_t TypeNameKey::Hash() const {
  const std::hash<std::string> hash;
  return (AssemblyName ? hash(*AssemblyName) : 0) ^ (TypeName ? hash(*TypeName) : 0);
}

namespace {
std::string_view Trim(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}
}  // namespace

TypeNameKey TypeNameKey::FromTypeTag(std::string_view tag) {
  int depth = 0;
  for (std::size_t i = 0; i < tag.size(); ++i) {
    if (tag[i] == '[') ++depth;
    if (tag[i] == ']') --depth;
    if (tag[i] == ',' && depth == 0)
      return {std::string(Trim(tag.substr(i + 1))), std::string(Trim(tag.substr(0, i)))};
  }
  return {std::nullopt, std::string(Trim(tag))};
}

std::string TypeNameKey::ToTypeTag() const {
  std::string tag = TypeName.value_or("");
  if (AssemblyName) tag += ", " + *AssemblyName;
  return tag;
}

}  // namespace mg
