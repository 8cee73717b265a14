#include "ui/ads/CheckConnectionWindow.h"

#include "platform/async/Routine.h"
#include "platform/log/Log.h"

namespace mg {

struct ConnectionRecheck {
  // The verifier is a service of the context and outlives the pop-up; the pop-up may not.
  static Routine Run(Handle<CheckConnectionWindow> window, IReachabilityVerifier* verifier) {
    verifier->SetStatus(ReachabilityStatus::PendingVerification);
    while (verifier->Status() == ReachabilityStatus::PendingVerification) co_await NextUpdate{};
    if (CheckConnectionWindow* popUp = window.Get()) popUp->Settle(verifier->Status());
  }
};

void CheckConnectionWindow::SetUpViewModel(WindowViewModel& viewModel) {
  viewModel.RegisterCommand("CloseWindow", [this] { CloseWindow(); });
}

void CheckConnectionWindow::Prepare() {
  hasBannerShown = Options->showAd || Advertiser->HasBannerShown();
  Advertiser->HideBanner();
}

void CheckConnectionWindow::CloseWindow() {
  // A second tap while the first check runs would open a second pop-up for the same answer.
  if (checking_ || IsClosing()) return;
  checking_ = true;
  CoroutineProvider->StartCoroutine(GetLifetime().Watch(),
                                    ConnectionRecheck::Run(Handle<CheckConnectionWindow>(this), &*Verifier));
}

void CheckConnectionWindow::Settle(ReachabilityStatus status) {
  LogWarning(ReachabilityStatusName(status));
  if (status != ReachabilityStatus::Verified) {
    ShowCheckConnectionWindow->Dispatch(hasBannerShown);
  } else if (BannerConfig->General.BannerEnabled && hasBannerShown) {
    Advertiser->ShowBanner();
  }
  checking_ = false;
  Close();
}

}  // namespace mg
