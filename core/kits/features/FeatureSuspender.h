#pragma once
// In a release build no switch is read or written: players never meet a held-back feature.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/kits/features/GameFeature.h"
#include "core/kits/features/IFeatureSuspender.h"
#include "core/prefs/PrefsStoredValue.h"
#include "platform/di/Inject.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

class FeatureSuspender : public IFeatureSuspender {
  Inject<PreferencesStore> Preferences;
  MG_INJECT(Preferences)

 public:
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif
  /// Switches work only when `debugBuild` (the build's own flavour unless a test says otherwise).
  explicit FeatureSuspender(bool debugBuild = kDebugBuild) : debugBuild_(debugBuild) {}

  void ProcessSuspendedFeatures(const std::vector<std::shared_ptr<GameFeature>>& features) override;
  void SetFeatureSuspendedTo(const std::string& featureId, bool value) override;

 private:
  bool debugBuild_;
  std::vector<std::shared_ptr<GameFeature>> features_;
  std::map<std::string, std::unique_ptr<PrefsStoredValue<bool>>> suspended_;
};

}  // namespace mg
