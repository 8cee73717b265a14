#pragma once
// The splash that fades its canvas group in and out and animates a row of dots
// while it is up. Layout fields: "canvasGroup" (path; default its own object) and
// "loadingText" (path of the text that shows the dots).
#include <functional>
#include <string>

#include "core/scenes/SplashView.h"
#include "platform/async/RoutineRunner.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace mg {

class CanvasGroup;
class Text;

class FadingSplashView : public SplashView {
 public:
  /// Seconds each step of the dots stays up.
  static constexpr double LoadingTextStep = 0.2;
  /// The dots in turn: "", ".", "..", "...".
  static const std::string& LoadingTextFrame(int index);

  /// Starts the loading-text animation.
  void Init() override;
  /// Already shown (alpha above 0.95): calls `onComplete` at once. Otherwise kills an
  /// unfinished fade, blocks touches, activates the object, starts the dots and fades
  /// the alpha from 0 to 1.
  void Show(std::function<void()> onComplete, float duration) override;
  /// Kills an unfinished fade, lets touches through and fades the alpha from 1 to 0;
  /// then deactivates the object (which ends the dots) and calls `onComplete`.
  void Remove(std::function<void()> onComplete, float duration) override;

  CanvasGroup* Group() const { return cg.Get(); }
  Text* LoadingText() const { return loadingText.Get(); }
  /// True while the dots are running.
  bool IsAnimatingText() const;

  static auto Describe() {
    return mg::Fields(mg::Field("canvasGroup", &FadingSplashView::cg),
                      mg::Field("loadingText", &FadingSplashView::loadingText));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void StartLoadingTextAnimation();
  void StopLoadingTextAnimation();
  void KillCurrentTween();

  Handle<CanvasGroup> cg;
  Tween currentTween;
  Handle<Text> loadingText;
  RoutineHandle textRoutine_;
};

}  // namespace mg
