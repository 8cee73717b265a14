/*
 * Brings the attribution service up in a routine: PostConstruct launches Start, which waits for
 * the ad service, lets StartService configure and start the SDK, and then registers the platform.
 * The hub queues nothing, so game events sent before that moment do not reach this platform.
 */
#include "services/analytics/AnalyticsAppsFlyerPlatformInstaller.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "services/analytics/AppsFlyerPlatform.h"
#include "services/analytics/AppsFlyerSettings.h"
#include "services/attribution/AppsFlyerTrackerCallbacks.h"

namespace mg {

// Constructor and destructor are defined here because the header only forward-declares
// AppsFlyerTrackerCallbacks, and the unique_ptr member needs the complete type to delete its
// object.
AnalyticsAppsFlyerPlatformInstaller::AnalyticsInitializer::AnalyticsInitializer() = default;
AnalyticsAppsFlyerPlatformInstaller::AnalyticsInitializer::~AnalyticsInitializer() = default;

void AnalyticsAppsFlyerPlatformInstaller::AnalyticsInitializer::PostConstruct() {
  Coroutines->StartCoroutine(GetLifetime().Watch(), Start());
}

Routine AnalyticsAppsFlyerPlatformInstaller::AnalyticsInitializer::Start() {
  if (IAdvertiser* advertiser = Advertiser.Value())
    co_await WaitUntil{[advertiser] { return advertiser->IsInitialized(); }};
  try {
    StartService();
  } catch (...) {
    LogCurrentException("The attribution service could not be started");
  }
  Registry->RegisterPlatform(std::make_shared<AppsFlyerPlatform>(*Service));
  completed_ = true;
  LogInfo("Apps flyer platform loading completed.");
}

void AnalyticsAppsFlyerPlatformInstaller::AnalyticsInitializer::StartService() {
  const std::optional<AppsFlyerSettings> settings = AppsFlyerSettings::Load(*Assets);
  // The throw skips the whole set-up, including the listener, and ends in the catch of Start,
  // which logs it.
  if (!settings) throw std::runtime_error("AppsFlyer settings could not be loaded!");
  // The listener is created at most once. Either the scene object or ownedListener_ owns it;
  // listener_ is a plain pointer to whichever was made.
  if (listener_ == nullptr) {
    if (SceneManager* scenes = Scenes.Value()) {
      GameObject& object = scenes->PersistentScene().CreateGameObject(ListenerObjectName);
      listener_ = &object.AddComponent<AppsFlyerTrackerCallbacks>(*Service, *Analytics);
    } else {
      ownedListener_ = std::make_unique<AppsFlyerTrackerCallbacks>(*Service, *Analytics);
      listener_ = ownedListener_.get();
    }
  }
  Service->SetIsDebug(settings->IsDebugLog);
  // Set ahead of StartSdk so that the service already has the id when it starts.
  Service->SetCustomerUserId(DeviceId->Value);
  Service->InitSdk(settings->AppsFlyerDeveloperKey, settings->IosAppId, listener_);
  Service->StartSdk();
}

}  // namespace mg
