#pragma once
// A window fader that hides the change behind the cloud transition: the clouds close, the window
// switches while they cover it, then they part. It waits in real time, so it works while the game
// is paused. Without a cloud transition among the loaded objects it reports at once.
//
// Fields: duration (seconds the clouds stay closed over the change, 0.3 to 3; 1).
#include <functional>

#include "core/windows/UiFader.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"

namespace mg {

class CloudsTransition;

class CloudsFader : public UiFader {
 public:
  float duration = 1.0f;

  /// Hides the window, closes the clouds; after `duration` shows the window, reports, parts them.
  void FadeIn(std::function<void()> onFinished) override;
  /// Closes the clouds; after `duration` reports, then parts them.
  void FadeOut(std::function<void()> onFinished) override;
  CloudsTransition* Clouds() const { return clouds_.Get(); }

  static auto Describe() { return mg::Fields(mg::Field("duration", &CloudsFader::duration)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;

 private:
  /// Runs `then` after `duration` of real time (at once without the tween engine).
  void After(std::function<void()> then);

  Handle<CloudsTransition> clouds_;
};

}  // namespace mg
