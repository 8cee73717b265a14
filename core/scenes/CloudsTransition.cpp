#include "core/scenes/CloudsTransition.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/world/Animator.h"

namespace mg {

void CloudsTransition::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void CloudsTransition::Awake() {
  animator_ = GetComponent<Animator>();
  if (RectTransform* left = left_.Get()) leftRest_ = left->AnchoredPosition().x;
  if (RectTransform* right = right_.Get()) rightRest_ = right->AnchoredPosition().x;
  LateUpdate();  // clear sky from the first frame
}

void CloudsTransition::Show() {
  if (Animator* animator = animator_.Get()) animator->SetBool(kKey, true);
}

void CloudsTransition::Hide() {
  if (Animator* animator = animator_.Get()) animator->SetBool(kKey, false);
}

float CloudsTransition::Cover() const {
  const Animator* animator = animator_.Get();
  return animator != nullptr ? std::clamp(animator->GetFloat("cover"), 0.0f, 1.0f) : 0.0f;
}

void CloudsTransition::LateUpdate() {
  const float cover = Cover();
  if (CanvasGroup* group = group_.Get()) {
    group->SetAlpha(cover);
    group->SetBlocksRaycasts(cover > 0.01f);  // closed clouds catch the taps meant for the window behind
  }
  const float open = (1.0f - cover) * travel;
  if (RectTransform* left = left_.Get()) left->SetAnchoredPosition({leftRest_ - open, left->AnchoredPosition().y});
  if (RectTransform* right = right_.Get()) right->SetAnchoredPosition({rightRest_ + open, right->AnchoredPosition().y});
}

}  // namespace mg
