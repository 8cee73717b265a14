/*
 * Binds the module's signal and start-up object, registers the platform at once and leaves the SDK
 * to a later routine. Start either finishes directly, when the SDK is already running with a
 * token, or passes a callback to Init that continues in OnInitComplete. Success and failure both
 * end in Finish.
 */
#include "services/analytics/AnalyticsFacebookPlatformInstaller.h"

#include "platform/log/Log.h"
#include "services/analytics/FacebookAnalyticsPlatform.h"

namespace mg {

void AnalyticsFacebookPlatformInstaller::InstallBindings(Injector& injector) {
  injector.Bind<FacebookIdReceived>().ToSingle();
  injector.Bind<AnalyticsInitializer>().ToSingle();
  injector.Get<IAnalyticsPlatformRegistry>()->RegisterPlatform(
      std::make_shared<FacebookAnalyticsPlatform>(*injector.Get<IFacebookSdk>()));
}

void AnalyticsFacebookPlatformInstaller::AnalyticsInitializer::PostConstruct() {
  Coroutines->StartCoroutine(GetLifetime().Watch(), Start());
}

Routine AnalyticsFacebookPlatformInstaller::AnalyticsInitializer::Start() {
  if (IAdvertiser* advertiser = Advertiser.Value())
    co_await WaitUntil{[advertiser] { return advertiser->IsInitialized(); }};
  try {
    // Both conditions are needed for the short way: an initialised SDK without a token still goes
    // through Init.
    if (Sdk->IsInitialized() && Sdk->CurrentAccessToken()) {
      ReportUserId();
      Finish();
      co_return;
    }
    // The callback may arrive after this object is gone, so it carries its own copy of the watch
    // and touches `this` only while the watch reports it alive.
    LifetimeWatch alive = GetLifetime().Watch();
    Sdk->Init([this, alive] {
      if (alive.Alive()) OnInitComplete();
    });
  } catch (...) {
    LogCurrentException("The social network's SDK could not be started");
    Finish();
  }
}

void AnalyticsFacebookPlatformInstaller::AnalyticsInitializer::OnInitComplete() {
  try {
    if (Sdk->IsInitialized()) {
      Sdk->ActivateApp();
      ReportUserId();
    }
  } catch (...) {
    LogCurrentException("The social network's SDK could not be started");
  }
  Finish();
}

void AnalyticsFacebookPlatformInstaller::AnalyticsInitializer::ReportUserId() {
  // Without a token the signal is not dispatched, so listeners hear nothing.
  if (std::optional<FacebookAccessToken> token = Sdk->CurrentAccessToken()) IdReceived->Dispatch(token->UserId);
}

void AnalyticsFacebookPlatformInstaller::AnalyticsInitializer::Finish() {
  // Keeps the completion to one log line: should Init run its callback and then throw, Finish is
  // called from both places.
  if (completed_) return;
  completed_ = true;
  LogInfo("Facebook platform loading completed.");
}

}  // namespace mg
