#pragma once
// Picks a random non-empty line of a text resource.
#include <functional>
#include <optional>
#include <string>

#include "platform/random/IRandomSource.h"

namespace mg {

class Resources;

class RandomNameGenerator {
 public:
  /// Reads a text resource by name; nullopt when there is none.
  using TextLoader = std::function<std::optional<std::string>(const std::string& name)>;

  /// Lines of the resource `fileName` of `resources` (found as Resources::Resolve finds it,
  /// ".txt" among the extensions tried), picked with `source`; both must outlive this.
  RandomNameGenerator(std::string fileName, const Resources& resources, IRandomSource& source);
  /// The same with another loader (tests, other resource roots).
  RandomNameGenerator(std::string fileName, TextLoader loader, IRandomSource& source);

  /// A random line of the text split at "\n" without empty pieces (a line keeps a
  /// "\r" before its break). Throws std::runtime_error for a missing resource or
  /// one without any line.
  std::string Generate();

  /// Reads `name` (a relative path without "..") of `resources`; nullopt when there is none.
  static std::optional<std::string> LoadResourceText(const Resources& resources, const std::string& name);

 private:
  std::string fileName_;
  TextLoader loader_;
  IRandomSource& source_;
};

}  // namespace mg
