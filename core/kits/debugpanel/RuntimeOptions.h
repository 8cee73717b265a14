#pragma once
#ifndef NDEBUG
#include "core/kits/debugpanel/IRuntimeOptions.h"
#include "platform/di/Inject.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

/// Keeps every option handed to it, applies its stored value at once and keeps it in the
/// preferences store from then on.
class RuntimeOptions : public IRuntimeOptions, public Injectable {
  Inject<PreferencesStore> Preferences;
  MG_INJECT(Preferences)

 public:
  void AddOption(std::shared_ptr<RuntimeOption> option) override;
  const std::vector<std::shared_ptr<RuntimeOption>>& Options() const override { return options_; }

 private:
  std::vector<std::shared_ptr<RuntimeOption>> options_;
};

}  // namespace mg
#endif
