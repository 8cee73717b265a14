#include "board/defenders/DefenderPlaceholder.h"

#include <nlohmann/json.hpp>

#include "board/defenders/DefenderView.h"
#include "board/guns/HostServicesOf.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void DefenderPlaceholder::Start() {
  Highlight(false, false, false);
  if (DefenderView* found = GetComponentInChildren<DefenderView>(true)) SetDefenderHandle(found);
  if (MeshRenderer* renderer = highlight.Get()) {
    const std::shared_ptr<Material>& own = renderer->material();
    own->SetBaseColor(own->BaseColor().WithAlpha(0));
  }
  if (GameObject* marker = dragHighlight.Get()) {
    host_services::Tweens(*this)
        .Scale(marker->transform(), highlightScale, loopDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Restart);
  }
}

void DefenderPlaceholder::SetDefender(DefenderView* newDefender) {
  if (newDefender == nullptr) {
    LogWarningF("Slot '{}' was given no defender to seat", gameObject().Name());
    return;
  }
  DefenderView* current = defender_.Get();
  if (current != nullptr && current != newDefender) {
    LogWarning("placeholder is not empty");
    Destroy(&current->gameObject());
  }
  SetDefenderHandle(newDefender);
  Transform& placement = newDefender->transform();
  placement.SetParent(&transform(), true);
  placement.SetLocalPosition({0, 0, 0});
}

void DefenderPlaceholder::RemoveDefender() {
  DefenderView* current = defender_.Get();
  if (current == nullptr) return;
  current->gameObject().SetActive(false);
  Destroy(&current->gameObject());
  SetDefenderHandle(nullptr);
}

void DefenderPlaceholder::UnbindDefender() {
  if (DefenderView* current = defender_.Get()) current->UnlockShadowPosition();
  SetDefenderHandle(nullptr);
}

void DefenderPlaceholder::ResetDefenderPosition() {
  DefenderView* current = defender_.Get();
  if (current == nullptr) return;
  Transform& placement = current->transform();
  host_services::Tweens(*this).LocalMove(placement, {0, 0, 0}, resetPositionAnimationDuration);
  placement.SetParent(&transform(), true);
}

void DefenderPlaceholder::Highlight(bool place, bool possibleMerge, bool cantPlace) {
  SetFlag(canPlace_, place && !possibleMerge && !cantPlace, "CanPlaceAnimation");
  SetFlag(canNotPlace_, cantPlace, "CanNotPlaceAnimation");
  SetFlag(canMerge_, possibleMerge && !cantPlace, "CanMergeAnimation");
}

void DefenderPlaceholder::DragHighlight(bool value) {
  SetFlag(dragTarget_, value, "DragTargetAnimation");
  SetFlag(dragTargetNotAvailable_, dragTarget_ && canNotPlace_, "DragTargetNotAvailableAnimation");
  SetFlag(dragTargetAvailable_, dragTarget_ && (canPlace_ || canMerge_), "DragTargetAvailableAnimation");
}

void DefenderPlaceholder::SetCurrentPlaceholder(bool value) { SetFlag(current_, value, "CurrentPlaceholder"); }

void DefenderPlaceholder::ApplyMaterial(std::shared_ptr<Material> material) {
  if (MeshRenderer* floor = mesh.Get()) floor->SetSharedMaterial(std::move(material));
}

void DefenderPlaceholder::SetDefenderShadowObj(bool value) {
  DefenderView* current = defender_.Get();
  if (current == nullptr) return;
  if (value) {
    current->LockShadowPosition();
  } else {
    current->UnlockShadowPosition();
  }
}

void DefenderPlaceholder::SetDefenderHandle(DefenderView* defender) {
  if (defender_.Get() == defender) return;
  defender_ = Handle<DefenderView>(defender);
  PropertyChanged.Dispatch(std::string("Empty"));
  PropertyChanged.Dispatch(std::string("Defender"));
}

void DefenderPlaceholder::SetFlag(bool& flag, bool value, const char* name) {
  if (flag == value) return;
  flag = value;
  PropertyChanged.Dispatch(std::string(name));
}

void DefenderPlaceholder::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

}  // namespace mg
