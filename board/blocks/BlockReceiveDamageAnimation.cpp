#include "board/blocks/BlockReceiveDamageAnimation.h"

#include <limits>

#include "board/blocks/BlockTweens.h"
#include "board/blocks/WorldCanvasText.h"
#include "core/format/TextExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/WorldText.h"

namespace mg {

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
  if (b < 0 && a < std::numeric_limits<std::int64_t>::min() - b) return std::numeric_limits<std::int64_t>::min();
  return a + b;
}

std::string DamageText(std::int64_t damage) { return "-" + ToShortString(damage); }

void SetLabel(GameObject& number, const std::string& value) {
  auto* holder = number.GetComponentInChildren<WorldCanvasText>(true);
  if (holder != nullptr && holder->text) holder->text->SetText(value);
}

}  // namespace

void BlockReceiveDamageAnimation::Play(std::int64_t damage) {
  TweenEngine& tweens = BlockTweens(*this);
  for (const Handle<GameObject>& part : transformsToScale) {
    GameObject* object = part.Get();
    if (object == nullptr) continue;
    Transform& t = object->transform();
    tweens.KillTweensOf(t);
    t.SetLocalScale(glm::vec3(1));
    tweens.Scale(t, glm::vec3(1.1f), duration).SetEase(animation);
  }

  if (GameObject* shown = damageDealedText.Get()) {
    totalDamage = SaturatingAdd(totalDamage, damage);
    nextScale += hitScaleIncrease;
    tween = tweens.Scale(shown->transform(), glm::vec3(nextScale), 0.2f).SetEase(Ease::InOutBack);
    SetLabel(*shown, DamageText(totalDamage));
    return;
  }
  totalDamage = damage;
  ShowNewNumber(damage);
}

void BlockReceiveDamageAnimation::ShowNewNumber(std::int64_t damage) {
  if (text.empty()) return;
  GameObject* made = nullptr;
  try {
    made = &Manager().Instantiate(text);
  } catch (const std::exception& error) {
    LogErrorF("The damage number of '{}' could not be made: {}", gameObject().Name(), error.what());
    return;
  }
  damageDealedText = Handle<GameObject>(*made);
  SetLabel(*made, DamageText(damage));
  Transform& t = made->transform();
  t.SetPosition(transform().Position() + glm::vec3(0, 1, 0));
  if (CameraComponent* camera = CameraComponent::Main(Manager())) {
    t.SetRotation(LookRotation(camera->transform().Forward()));
  }
  t.SetLocalScale(zeroScale);
  TweenEngine& tweens = BlockTweens(*this);
  tween = tweens.Scale(t, glm::vec3(startingScale), 0.2f).SetEase(Ease::OutBack);
  nextScale = hitScaleIncrease;
  Handle<GameObject> number = damageDealedText;
  tweens.Scale(t, glm::vec3(0), fadeOutDuration)
      .SetDelay(textDisplayDuration)
      .SetEase(Ease::OutCubic)
      .OnComplete([number] { mg::Destroy(number.Get()); });
}

void BlockReceiveDamageAnimation::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
