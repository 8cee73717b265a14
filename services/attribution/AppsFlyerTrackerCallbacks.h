#pragma once
// Receives the conversion attribution service's data about this install and forwards it to
// the analytics service: a first-open event on the first launch, the campaign details when
// there is a campaign, and the attribution as user properties. Nothing of it is kept, so every
// delivery sets the properties again. Lives on the persistent object "AppsFlyerObject".
#include "platform/scene/Component.h"
#include "platform/services/IAppsFlyer.h"
#include "platform/services/IFirebaseAnalytics.h"

namespace mg {

struct AfAttributionData;

class AppsFlyerTrackerCallbacks final : public Component, public IAppsFlyerConversionListener {
 public:
  /// Both services must outlive the listener.
  AppsFlyerTrackerCallbacks(IAppsFlyer& attribution, IFirebaseAnalytics& analytics)
      : attribution_(attribution), analytics_(analytics) {}

  /// Forwards the data; unreadable data is logged and forwards nothing, and a failure half-way
  /// is logged and keeps what was already sent.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

 protected:
  void Awake() override;

 private:
  void Forward(const AfAttributionData& data);
  IAppsFlyer& attribution_;
  IFirebaseAnalytics& analytics_;
};

}  // namespace mg
