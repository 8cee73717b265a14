#include "board/blocks/CurrencyBlockDestroyEffect.h"

#include "board/blocks/BlockTweens.h"
#include "platform/render/Geometry.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/CameraComponent.h"

namespace mg {

void CurrencyBlockDestroyEffect::PlayEffect(bool) {
  if (effectStarted) return;
  effectStarted = true;
  if (GameObject* model = gem.Get()) {
    GameObject& copy = Manager().Instantiate(*model, transform().Parent());
    copy.SetActive(true);
    copy.transform().SetPosition(transform().Position());
    gemCopy = Handle<GameObject>(copy);
  }
  for (const Handle<GameObject>& object : toOff) {
    if (GameObject* part = object.Get()) part->SetActive(false);
  }
  if (GameObject* copy = gemCopy.Get()) {
    BlockTweens(*this)
        .MoveY(copy->transform(), flowUpHeight, flowUpDuration)
        .SetRelative()
        .SetEase(easing)
        .OnComplete([this] { MoveToCounter(); })
        .SetLink(*this);
  } else {
    MoveToCounter();
  }
}

glm::vec3 CurrencyBlockDestroyEffect::CounterPoint() const {
  CameraComponent* camera = CameraComponent::Main(Manager());
  if (camera == nullptr) return transform().Position();
  const Ray ray = camera->ViewportPointToRay(targetViewportPosition);
  const Plane plane = Plane::Through(glm::vec3(0, 1, 0) * verticalShift, glm::vec3(0, 1, 0));
  float enter = 0;
  plane.Raycast(ray, enter);
  return ray.GetPoint(enter);
}

void CurrencyBlockDestroyEffect::MoveToCounter() {
  TweenEngine& tweens = BlockTweens(*this);
  if (GameObject* copy = gemCopy.Get()) {
    Handle<GameObject> flying = gemCopy;
    tweens.Scale(copy->transform(), glm::vec3(targetScale), moveToCounterDuration).SetEase(moveEasing);
    tweens.Move(copy->transform(), CounterPoint(), moveToCounterDuration)
        .SetEase(moveEasing)
        .OnComplete([flying] { mg::Destroy(flying.Get()); });
  }
  // The block shrinks away meanwhile and goes once the gem has surely arrived.
  Handle<GameObject> self(gameObject());
  const float linger = moveToCounterDuration;
  tweens.Scale(transform(), glm::vec3(0), totalDelay).OnComplete([self, linger, &tweens] {
    if (!self) return;
    tweens.DelayedCall(linger, [self] { mg::Destroy(self.Get()); }).SetLink(self->GetLifetime().Watch());
  });
}

void CurrencyBlockDestroyEffect::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
