#include "board/defenders/PlaceholderHighlightView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/guns/HostServicesOf.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void PlaceholderHighlightView::Start() {
  slot_ = Handle<DefenderPlaceholder>(GetComponentInParent<DefenderPlaceholder>(true));
  if (DefenderPlaceholder* slot = slot_.Get()) {
    slot->PropertyChanged.AddListener(*this, &PlaceholderHighlightView::OnPropertyChanged);
  }
  Apply(false);
}

Color PlaceholderHighlightView::TargetColor() const {
  const DefenderPlaceholder* slot = slot_.Get();
  if (slot == nullptr) return colors::White.WithAlpha(0);
  Color color = colors::White.WithAlpha(0);
  if (slot->CanNotPlaceAnimation()) {
    color = cantPlaceColor;
  } else if (slot->CanMergeAnimation()) {
    color = mergeColor;
  } else if (slot->CanPlaceAnimation()) {
    color = placeColor;
  }
  if (slot->DragTargetAnimation() && color.a > 0) color.a = std::min(1.0f, color.a + targetBoost);
  return color;
}

void PlaceholderHighlightView::OnPropertyChanged(const std::string& propertyName) {
  if (propertyName != "Empty" && propertyName != "Defender") Apply(true);
}

void PlaceholderHighlightView::Apply(bool animate) {
  DefenderPlaceholder* slot = slot_.Get();
  if (slot == nullptr) return;
  if (GameObject* marker = slot->dragHighlight.Get()) marker->SetActive(slot->DragTargetAvailableAnimation());
  MeshRenderer* renderer = slot->highlight.Get();
  if (renderer == nullptr) return;
  Material& material = *renderer->material();
  const Color target = TargetColor();
  TweenEngine& tweens = host_services::Tweens(*this);
  tweens.KillTweensOf(material);
  if (!animate || fadeDuration <= 0) {
    material.SetBaseColor(target);
    return;
  }
  tweens.Color(material, {target.r, target.g, target.b, target.a}, fadeDuration).SetLink(*this);
}

void PlaceholderHighlightView::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
