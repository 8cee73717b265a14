#pragma once
#include "services/ads/IInterstitialVerifier.h"

namespace mg {

/// Keeps the disabled state and announces it only when it changes.
class BaseInterstitialVerifier : public IInterstitialVerifier {
 public:
  bool IsDisabled() const override { return disabled_; }
  Signal<bool>& DisabledStateChanged() override { return changed_; }

 protected:
  void SetDisableState(bool value) {
    if (value == disabled_) return;
    disabled_ = value;
    changed_.Dispatch(value);
  }

 private:
  bool disabled_ = false;
  Signal<bool> changed_;
};

}  // namespace mg
