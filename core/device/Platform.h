#pragma once
// The platform service: the app's store page, the review request and the
// analytics keys. One object is bound under IStoreOpener, IReviewOpener,
// IGameAnalyticsKeysProvider and Platform.
#include <string>

#include "core/device/IGameAnalyticsKeysProvider.h"
#include "core/device/IReviewOpener.h"
#include "core/device/IStoreOpener.h"
#include "platform/di/Inject.h"
#include "platform/external/IUrlOpener.h"

namespace mg {

class Platform : public Injectable, public IStoreOpener, public IReviewOpener, public IGameAnalyticsKeysProvider {
 public:
  /// Opens StoreUrl.
  void OpenStore() override;
  /// The web address of the app's store page.
  virtual std::string StoreUrl() const = 0;
  /// Files are never excluded from backups on this platform: does nothing.
  virtual void MarkFileAsNonBackUpable(const std::string& path);
  /// The review request opens the store page, where the player can rate the game.
  void RequestReview() override;

 protected:
  Inject<IUrlOpener> urlOpener;
  MG_INJECT(urlOpener)
};

}  // namespace mg
