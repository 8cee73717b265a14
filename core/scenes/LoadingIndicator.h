#pragma once
// The loading bar: turns the progress of each loading stage into one value of its
// slider. Layout fields: "progress" (path of the slider; default its own object) and
// "minValue" (0 to 1: the bar never shows less, so it never looks empty).
#include <optional>
#include <vector>

#include "core/context/ContextView.h"
#include "core/scenes/LoadingStage.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace mg {

class Slider;

class LoadingIndicator : public ContextView {
 public:
  /// Seconds the bar takes to move to a new value.
  static constexpr float TweenDuration = 0.2f;

  LoadingIndicator();

  /// The bar's value for `percents` of `stage`: the weights of the stages before it plus
  /// its own share, over the sum of all weights. Nullopt for a stage not in the list.
  static std::optional<float> ValueFor(const std::vector<LoadingStage>& stages, LoadingStageType stage, int percents);

  /// Logs "{stage}:{percents}" and moves the bar to max(minValue, the stage's value).
  void OnProgressChanged(LoadingStageType stage, int percents);

  const std::vector<LoadingStage>& Stages() const { return stages; }
  /// The sum of the stage weights.
  int OverallProgress() const { return overallProgress; }
  float MinValue() const { return minValue; }
  void SetMinValue(float value) { minValue = value; }
  Slider* Progress() const { return progress.Get(); }
  void SetProgress(Slider* slider);

  static auto Describe() {
    return mg::Fields(mg::Field("progress", &LoadingIndicator::progress),
                      mg::Field("minValue", &LoadingIndicator::minValue));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  /// Subscribes to the stage progress; the subscription ends with this view.
  void ViewStart() override;

 private:
  Inject<LoadingStageProgressChanged> ProgressChanged;
  MG_INJECT(ProgressChanged)

  Handle<Slider> progress;
  float minValue = 0;
  const std::vector<LoadingStage> stages;
  int overallProgress = 0;
  Tween currentTween_;
};

}  // namespace mg
