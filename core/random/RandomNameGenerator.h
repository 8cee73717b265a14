#pragma once
// Picks a random non-empty line of a text resource.
#include <functional>
#include <optional>
#include <string>

#include "platform/random/IRandomSource.h"

namespace mg {

class RandomNameGenerator {
 public:
  /// Reads a text resource by name; nullopt when there is none.
  using TextLoader = std::function<std::optional<std::string>(const std::string& name)>;

  /// Lines of the resource `fileName` under the resources folder (".txt" added
  /// when the bare name is not there), picked with `source` (which must outlive this).
  RandomNameGenerator(std::string fileName, IRandomSource& source);
  /// The same with another loader (tests, other resource roots).
  RandomNameGenerator(std::string fileName, TextLoader loader, IRandomSource& source);

  /// A random line of the text split at "\n" without empty pieces (a line keeps a
  /// "\r" before its break). Throws std::runtime_error for a missing resource or
  /// one without any line.
  std::string Generate();

  /// Reads `name` (a relative path without "..") under the resources folder.
  static std::optional<std::string> LoadResourceText(const std::string& name);

 private:
  std::string fileName_;
  TextLoader loader_;
  IRandomSource& source_;
};

}  // namespace mg
