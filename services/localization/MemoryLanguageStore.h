#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "services/localization/ILanguageStore.h"

namespace mg {

/// Keeps the language for this run only: the default until the preferences store is attached.
class MemoryLanguageStore final : public ILanguageStore {
 public:
  std::optional<std::string> Load() const override { return value_; }
  void Store(std::string_view languageName) override { value_ = std::string(languageName); }

 private:
  std::optional<std::string> value_;
};

}  // namespace mg
