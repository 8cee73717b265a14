#pragma once

namespace mg {

/// An entity told when it has been bought.
class IUnlockSuccessReceiver {
 public:
  virtual ~IUnlockSuccessReceiver() = default;
  virtual void OnUnlockSuccess() = 0;
};

}  // namespace mg
