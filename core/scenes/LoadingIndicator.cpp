#include "core/scenes/LoadingIndicator.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/text/CsFormat.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/widgets/Slider.h"

namespace mg {

LoadingIndicator::LoadingIndicator()
    : stages{{LoadingStageType::Connecting, 10},
             {LoadingStageType::LoggingIn, 10},
             {LoadingStageType::LoadingScene, 60},
             {LoadingStageType::PreparingGame, 10}} {
  for (const LoadingStage& stage : stages) overallProgress += stage.Weight;
}

std::optional<float> LoadingIndicator::ValueFor(const std::vector<LoadingStage>& stages, LoadingStageType stage,
                                                int percents) {
  int total = 0;
  for (const LoadingStage& each : stages) total += each.Weight;
  if (total <= 0) return std::nullopt;
  int before = 0;
  for (const LoadingStage& each : stages) {
    if (each.Type == stage) return (before + each.Weight / 100.0f * percents) / total;
    before += each.Weight;
  }
  return std::nullopt;
}

void LoadingIndicator::SetProgress(Slider* slider) { progress = Handle<Slider>(slider); }

void LoadingIndicator::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  minValue = std::clamp(minValue, 0.0f, 1.0f);
}

void LoadingIndicator::Awake() {
  if (!progress) progress = Handle<Slider>(GetComponent<Slider>());
  ContextView::Awake();
}

void LoadingIndicator::ViewStart() { ProgressChanged->AddListener(*this, &LoadingIndicator::OnProgressChanged); }

void LoadingIndicator::OnProgressChanged(LoadingStageType stage, int percents) {
  LogInfo(CsFormat("{0}:{1}", std::string(ToString(stage)), percents));
  const std::optional<float> value = ValueFor(stages, stage, percents);
  if (!value) return;
  const float target = std::max(minValue, *value);
  Slider* slider = progress.Get();
  if (slider == nullptr) return;
  // A newer report replaces the move still under way instead of racing it.
  if (currentTween_.IsActive() && !currentTween_.IsComplete()) currentTween_.Kill();
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) {
    slider->SetValue(target);
    return;
  }
  Handle<Slider> handle = progress;
  currentTween_ = tweens->To<float>([handle] { return handle ? handle->Value() : 0.0f; },
                                 [handle](const float& now) {
                                   if (handle) handle->SetValue(now);
                                 },
                                 target, TweenDuration)
                      .SetTarget(*slider)
                      .SetLink(*this);
}

}  // namespace mg
