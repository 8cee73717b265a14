#pragma once
// The loading screen's hints: one "loadingTip..." text of the current language,
// picked at random.
#include <memory>
#include <optional>
#include <string>

#include "core/scenes/ILoadingTips.h"
#include "platform/random/IRandomSource.h"

namespace mg {

class LocalizedLoadingTips final : public ILoadingTips {
 public:
  static constexpr const char* KeyPrefix = "loadingTip";

  explicit LocalizedLoadingTips(std::shared_ptr<IRandomSource> random) : random_(std::move(random)) {}

  /// Nullopt until the text table is loaded; empty when it has no tips.
  std::optional<std::string> PickTip() override;

 private:
  std::shared_ptr<IRandomSource> random_;
};

}  // namespace mg
