#pragma once
// Readable type names for error messages and logs, taken from run-time type
// information once per type.
// Errors: none; a name that cannot be demangled is given as the compiler wrote it.
#include <string>
#include <typeinfo>

namespace mg {

/// The demangled name of a type, without the project's own "mg::" qualifiers.
std::string DemangleTypeName(const std::type_info& type);

/// The readable name of T, computed once and kept for the process.
template <typename T>
const std::string& TypeName() {
  static const std::string name = DemangleTypeName(typeid(T));
  return name;
}

}  // namespace mg
