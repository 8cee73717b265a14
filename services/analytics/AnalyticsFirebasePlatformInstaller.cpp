/*
 * Prepares the analytics service in a routine: PostConstruct launches Start, which waits for the
 * ad service if there is one, identifies the user and then registers the platform.
 */
#include "services/analytics/AnalyticsFirebasePlatformInstaller.h"

#include "platform/log/Log.h"
#include "services/analytics/FirebaseAnalyticsPlatform.h"

namespace mg {

void AnalyticsFirebasePlatformInstaller::AnalyticsInitializer::PostConstruct() {
  Coroutines->StartCoroutine(GetLifetime().Watch(), Start());
}

Routine AnalyticsFirebasePlatformInstaller::AnalyticsInitializer::Start() {
  if (IAdvertiser* advertiser = Advertiser.Value())
    co_await WaitUntil{[advertiser] { return advertiser->IsInitialized(); }};
  try {
    // The id goes first so that the app-open event is logged with it; if setting it throws, that
    // event is skipped.
    Service->SetUserId(DeviceId->Value);
    Service->LogEvent(IFirebaseAnalytics::EventAppOpen);
  } catch (...) {
    LogCurrentException("The analytics service could not be started");
  }
  // Game events sent before this point do not reach the service, as the hub queues nothing.
  Registry->RegisterPlatform(std::make_shared<FirebaseAnalyticsPlatform>(*Service));
  completed_ = true;
  LogInfo("Firebase platforms loading completed.");
}

}  // namespace mg
