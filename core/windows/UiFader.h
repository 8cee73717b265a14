#pragma once
// How a window shows and goes: a component on the window's object that animates it in
// and out and reports when it is done. A fader calls onFinished at most once per call
// and skips it when it is empty.
#include <functional>

#include "platform/scene/Component.h"

namespace mg {

class UiFader : public Component {
 public:
  /// Animates the object in, then calls onFinished.
  virtual void FadeIn(std::function<void()> onFinished) = 0;
  /// Animates the object out, then calls onFinished (the window decides what follows).
  virtual void FadeOut(std::function<void()> onFinished) = 0;
};

}  // namespace mg
