#pragma once
// A pop: the window grows from `scale` with a slight overshoot while it fades in, and
// shrinks a little while it fades out. Layout fields: scale (0.8), time (seconds, 0.2).
// The fade-in reports when the scale settles; the fade-out when the alpha reaches 0.
#include "core/windows/UiFader.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"

namespace mg {

class CanvasGroup;

class BumpCrossFader : public UiFader {
 public:
  static constexpr float kFadeInAlphaTime = 0.1f;
  static constexpr float kFadeOutTime = 0.15f;
  static constexpr float kFadeOutScale = 0.9f;

  void FadeIn(std::function<void()> onFinished) override;
  /// Does nothing (and never reports) on an object that is already destroyed.
  void FadeOut(std::function<void()> onFinished) override;

  float scale = 0.8f;
  float time = 0.2f;
  /// The window's canvas group, taken or added when the object wakes.
  Handle<CanvasGroup> cg;

  static auto Describe() {
    return mg::Fields(mg::Field("scale", &BumpCrossFader::scale),
                      mg::Field("time", &BumpCrossFader::time));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
};

}  // namespace mg
