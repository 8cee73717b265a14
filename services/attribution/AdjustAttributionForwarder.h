#pragma once
// Forwards the token-counting attribution service's attribution to the analytics service:
// the first-open event once per install (remembered in the preferences), then the attribution
// as user properties. Attached only by AdjustPlatform::InitAsync, which the game never calls.
#include <functional>

#include "platform/services/IAdjust.h"
#include "platform/services/IFirebaseAnalytics.h"
#include "platform/storage/PreferencesStore.h"

namespace mg {

class AdjustAttributionForwarder {
 public:
  /// Present once the first-open event was sent.
  static constexpr const char* SentKey = "adjust_attribution_sended_to_firebase";
  using MainThreadPost = std::function<void(std::function<void()>)>;

  /// All three must outlive the forwarder; `post` moves the work to the main thread (run at
  /// once when not given).
  AdjustAttributionForwarder(IFirebaseAnalytics& analytics, PreferencesStore& preferences, MainThreadPost post = {})
      : analytics_(analytics), preferences_(preferences), post_(std::move(post)) {}

  /// The attribution-changed callback; errors are logged.
  void OnAttributionChanged(const AdjustAttribution& attribution);

 private:
  void Forward(const AdjustAttribution& attribution);
  IFirebaseAnalytics& analytics_;
  PreferencesStore& preferences_;
  MainThreadPost post_;
};

}  // namespace mg
