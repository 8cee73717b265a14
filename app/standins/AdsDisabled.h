#pragma once
// Ad disabling until the ads module is in the build: with no ads to show they are off, so the
// connection check, which only asks players who see ads, stays silent.
#include "core/contracts/IAdDisabler.h"

namespace mg::standin {

class AdsDisabled : public IAdDisabler {
 public:
  bool ShouldDisableAds() const override { return true; }
  void RemoveAds() override {}
  Signal<>& OnAdDisable() override { return onAdDisable_; }

 private:
  Signal<> onAdDisable_;
};

}  // namespace mg::standin
