#pragma once
// Where the player's chosen language is kept between runs (by its name).
#include <optional>
#include <string>
#include <string_view>

namespace mg {

class ILanguageStore {
 public:
  virtual ~ILanguageStore() = default;
  /// The stored language name, or nullopt when nothing was stored yet.
  virtual std::optional<std::string> Load() const = 0;
  /// Keeps the language name for the next run.
  virtual void Store(std::string_view languageName) = 0;
};

}  // namespace mg
