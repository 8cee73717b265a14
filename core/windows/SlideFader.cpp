#include "core/windows/SlideFader.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

namespace {
Tween LocalMoveAxis(TweenEngine& tweens, Transform& transform, int axis, float value, float duration) {
  return axis == 0 ? tweens.LocalMoveX(transform, value, duration) : tweens.LocalMoveY(transform, value, duration);
}
}  // namespace

void SlideFader::Awake() { delta = invert ? -Direction() * delta : Direction() * delta; }

void SlideFader::FadeIn(std::function<void()> onFinished) {
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) {
    if (onFinished) onFinished();
    return;
  }
  LocalMoveAxis(*tweens, transform(), Axis(), delta, duration)
      .SetIgnoreTimeScale(unscaledTime)
      .From(true).OnComplete([done = std::move(onFinished)] {
    if (done) done();
  });
}

void SlideFader::FadeOut(std::function<void()> onFinished) {
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (tweens == nullptr) {
    if (onFinished) onFinished();
    return;
  }
  const glm::vec3 place = transform().Position();
  LocalMoveAxis(*tweens, transform(), Axis(), delta, duration)
      .SetIgnoreTimeScale(unscaledTime)
      .SetRelative()
      .OnComplete([this, place, done = std::move(onFinished)] {
        // Back in place, so a hidden window slides in again from where it stood.
        transform().SetPosition(place);
        if (done) done();
      });
}

void SlideFader::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void SlideFader::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
