/*
 * Drives a renderer's opacity from an animator channel, through a property block. Start takes the
 * base colour before the first paint, and Update then samples the channel once per frame. With an
 * animator present, the next Update replaces a value given to SetAlpha.
 */
#include "board/field/DangerZoneCellView.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/world/Animator.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg {

void DangerZoneCellView::Start() {
  if (MeshRenderer* renderer = dangerRenderer.Get()) dangerColor = renderer->material()->BaseColor();
  Paint();
}

void DangerZoneCellView::Update() {
  if (Animator* controller = animator.Get()) alpha = controller->GetFloat(kAlphaChannel);
  Paint();
}

void DangerZoneCellView::Paint() {
  MeshRenderer* renderer = dangerRenderer.Get();
  // Only a change of opacity touches the renderer.
  if (renderer == nullptr || alpha == painted_) return;
  // painted_ starts at -1, so a first paint at opacity 0 still reaches the renderer.
  painted_ = alpha;
  Color color = dangerColor;
  // The opacities multiply: base 0.5 and channel 0.5 give 0.25.
  color.a = dangerColor.a * alpha;
  block.SetColor(kBaseColor, color);
  renderer->SetPropertyBlock(block);
}

void DangerZoneCellView::SetDanger(bool value) {
  danger_ = value;
  if (Animator* controller = animator.Get()) controller->SetBool(boolTrigger, value);
}

void DangerZoneCellView::SetAlpha(float value) {
  alpha = value;
  Paint();
}

void DangerZoneCellView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
