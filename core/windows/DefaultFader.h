#pragma once
#include "core/windows/UiFader.h"

namespace mg {

/// No animation: both calls report at once, inside the call.
class DefaultFader : public UiFader {
 public:
  void FadeIn(std::function<void()> onFinished) override;
  void FadeOut(std::function<void()> onFinished) override;
};

}  // namespace mg
