/*
 * Builds the grid of defender slots from a field model and acts on it as a whole: slot materials,
 * idle sways, the level's end and drop highlights. The handles in defenderPlaceholders are the
 * shared state, and the loops over them skip those whose object is gone. built_ tells whether
 * there is a grid to tear down or to animate. SetStyle dresses the slots present when it is
 * called, so it has to follow BuildLevel. One tap signal marks the possible targets and the other
 * clears the marks.
 */
#include "board/field/DefenseFieldView.h"

#include <algorithm>

#include "board/defenders/DefenderAnimationSettings.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/field/DefenderSpawnView.h"
#include "board/signals/GameSignals.h"
#include "board/styles/LevelStyle.h"
#include "core/contracts/ITutorialManager.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/MaterialLibrary.h"

namespace mg {

void DefenseFieldView::Start() {
  if (clearLevelSignal) clearLevelSignal->AddListener(*this, &DefenseFieldView::DestroyField);
  if (tapStart) tapStart->AddListener(*this, &DefenseFieldView::OnTap);
  if (tapEnd) tapEnd->AddListener(*this, &DefenseFieldView::OnTapEnd);
}

void DefenseFieldView::OnDestroy() {
  if (clearLevelSignal) clearLevelSignal->RemoveListener(*this, &DefenseFieldView::DestroyField);
  if (tapStart) tapStart->RemoveListener(*this, &DefenseFieldView::OnTap);
  if (tapEnd) tapEnd->RemoveListener(*this, &DefenseFieldView::OnTapEnd);
}

Transform* DefenseFieldView::Parent() const {
  GameObject* object = parent.Get();
  // The fallback is the component's own transform; the cast is needed because this const method
  // hands out a mutable one.
  return object != nullptr ? &object->transform() : &const_cast<DefenseFieldView*>(this)->transform();
}

void DefenseFieldView::BuildLevel(const FieldModel& model) {
  // BuildField overwrites the handle list, so the old slots must be destroyed while the list still
  // refers to them.
  DestroyField();
  BuildField(model);
  if (DefenderSpawnView* spawn = spawnView.Get()) {
    spawn->transform().SetLocalPosition(model.GetDefenderSpawnPosition());
    spawn->gameObject().SetActive(true);
  }
}

void DefenseFieldView::BuildField(const FieldModel& model) {
  fieldModel = model;
  // Negative sizes become 0, as a negative product cast to std::size_t would ask for an enormous
  // list.
  const int width = std::max(0, model.Width());
  const int rows = std::max(0, model.DefenseRows());
  const PositionGrid centres = model.GetDefenderCellPositions();
  // Sized in advance because the loops go column by column while the list is ordered row by row.
  defenderPlaceholders.assign(std::size_t(width * rows), Handle<DefenderPlaceholder>());
  // Set before the loops: if a template throws halfway, DestroyField still removes the slots
  // already made and skips the empty handles.
  built_ = true;
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < rows; ++j) {
      GameObject& made = Manager().Instantiate(placeholderPrefab, Parent(), false);
      DefenderPlaceholder* slot = made.GetComponentInChildren<DefenderPlaceholder>(true);
      if (slot == nullptr) {
        // This instance is not in the list yet, so DestroyField could not find it after the throw.
        mg::Destroy(&made);
        throw TemplateError("the slot template " + placeholderPrefab + " has no DefenderPlaceholder");
      }
      // The grid of centres may be smaller than width by rows; a slot without a centre keeps the
      // position its template gave it.
      if (std::size_t(i) < centres.size() && std::size_t(j) < centres[std::size_t(i)].size()) {
        made.transform().SetLocalPosition(centres[std::size_t(i)][std::size_t(j)]);
      }
      slot->LineIndex = i;
      // With width 5, column 2 of row 1 gets 2 + 5 * 1 = 7. GetPlaceholderPosition and the
      // material pattern use the same index.
      slot->ActualIndex = i + width * j;
      defenderPlaceholders[std::size_t(slot->ActualIndex)] = Handle<DefenderPlaceholder>(slot);
    }
  }
}

void DefenseFieldView::DestroyField() {
  if (!built_) return;
  for (auto& handle : defenderPlaceholders) {
    if (DefenderPlaceholder* slot = handle.Get()) {
      // Made inactive first, so the old slot is out of play whenever the destroy itself takes
      // effect.
      slot->gameObject().SetActive(false);
      mg::Destroy(&slot->gameObject());
    }
  }
  defenderPlaceholders.clear();
  built_ = false;
}

glm::vec3 DefenseFieldView::GetPlaceholderPosition(int index) const {
  // A bad index gives the origin, as does a slot that is gone, so callers cannot tell either from
  // a slot standing there.
  if (index < 0 || std::size_t(index) >= defenderPlaceholders.size()) return glm::vec3(0);
  const DefenderPlaceholder* slot = defenderPlaceholders[std::size_t(index)].Get();
  return slot != nullptr ? slot->transform().Position() : glm::vec3(0);
}

std::vector<DefenderPlaceholder*> DefenseFieldView::GetAllPlaceholders() const {
  std::vector<DefenderPlaceholder*> result;
  result.reserve(defenderPlaceholders.size());
  for (const auto& handle : defenderPlaceholders) {
    if (DefenderPlaceholder* slot = handle.Get()) result.push_back(slot);
  }
  return result;
}

std::vector<DefenderView*> DefenseFieldView::GetAllDefenders() const {
  std::vector<DefenderView*> result;
  for (const auto& handle : defenderPlaceholders) {
    const DefenderPlaceholder* slot = handle.Get();
    if (slot != nullptr && slot->Defender() != nullptr) result.push_back(slot->Defender());
  }
  return result;
}

void DefenseFieldView::LevelCompleteAnimation() {
  const float speed = DefenderAnimationSettings && DefenderAnimationSettings->Data
                          ? DefenderAnimationSettings->Data->levelCompleteAnimationSpeed
                          : 0.0f;
  for (DefenderView* defender : GetAllDefenders()) defender->LevelCompleteAnimation(speed);
}

void DefenseFieldView::SetStyle(const LevelStyle& style) {
  std::vector<std::shared_ptr<Material>> materials;
  for (const std::string& path : style.DefenceCellMaterials) {
    try {
      // A material that fails to load is logged and left out, so the ones after it move up a place
      // in the pattern.
      materials.push_back(MaterialLibrary::Of(Manager()).Load(path));
    } catch (const std::exception& error) {
      LogErrorF("DefenseFieldView: the slot material {} of style {} cannot be read: {}", path, style.ID,
                error.what());
    }
  }
  if (materials.empty()) {
    LogErrorF("DefenseFieldView: style {} has no slot materials; the floors stay as they are", style.ID);
    return;
  }
  // Two materials make the pattern; a style with one still dresses every slot.
  if (materials.size() < 2) LogWarningF("DefenseFieldView: style {} has one slot material, not two", style.ID);
  for (const auto& handle : defenderPlaceholders) {
    DefenderPlaceholder* slot = handle.Get();
    if (slot == nullptr) continue;
    // Only the first two materials are used. With width 5, index 0 takes the first and index 5,
    // the same column one row on, takes the second. With a single material the remainder is 0 for
    // all slots; the return above rules out a division by zero.
    slot->ApplyMaterial(materials[std::size_t(slot->ActualIndex) % std::min<std::size_t>(2, materials.size())]);
  }
}

void DefenseFieldView::SetIdleAnimation(bool value) {
  if (!built_) return;
  TweenEngine* tweens = Manager().FindService<TweenEngine>();
  if (!value) {
    // Taken out of the member before the kills, so that a callback touching idleAnimations cannot
    // disturb this loop.
    std::vector<Tween> running = std::move(idleAnimations);
    idleAnimations.clear();
    for (Tween& tween : running) {
      if (tween.IsActive()) tween.Kill(true);
    }
    return;
  }
  IRandomSource* random = Manager().FindService<IRandomSource>();
  // Checked only here because stopping the sways needs neither service.
  if (tweens == nullptr || random == nullptr) return;
  // Ended sways need not be kept.
  std::erase_if(idleAnimations, [](const Tween& tween) { return !tween.IsActive(); });
  for (const auto& handle : defenderPlaceholders) {
    const DefenderPlaceholder* slot = handle.Get();
    DefenderView* defender = slot != nullptr ? slot->Defender() : nullptr;
    if (defender == nullptr) continue;
    // Each defender gets its own draw, compared with the setting directly as a fraction: at 0.3 a
    // draw of 0.5 is skipped and one of 0.2 sways. The number of swaying defenders therefore
    // varies from call to call.
    if (defendersToAnimatePercent < random->Value()) continue;
    const float angle = random->Range(-randomIdleRotation, randomIdleRotation);
    const float delay = random->Range(minIdleDelay, maxIdleDelay);
    Tween sway = tweens->LocalRotate(defender->transform(), {0, angle, 0}, idleDuration).SetDelay(delay);
    // A curve without keys leaves the tween on the engine's own easing.
    if (!idleCurve.Keys().empty()) sway.SetEase(idleCurve);
    idleAnimations.push_back(sway);
  }
}

bool DefenseFieldView::IsPlaceholderIndexIsOdd(int i, int j) {
  if (j == 0) return i % 2 == 0;
  if (j == 1) return i % 2 != 0;
  return true;
}

void DefenseFieldView::OnTap(Handle<DefenderPlaceholder> touched) {
  DefenderPlaceholder* from = touched.Get();
  const DefenderView* defender = from != nullptr ? from->Defender() : nullptr;
  // An empty slot or a locked defender cannot be moved, so no targets are marked.
  if (defender == nullptr || defender->Model() == nullptr || defender->Model()->Locked) return;
  const ITutorialManager* tutorial = TutorialManager.Value();
  for (const auto& handle : defenderPlaceholders) {
    DefenderPlaceholder* to = handle.Get();
    if (to == nullptr) continue;
    const DefenderView* other = to->Defender();
    // other is null for an empty slot, so CanMergeWith has to accept null.
    const bool canMerge = defender->CanMergeWith(other);
    bool place = false;
    bool merge = false;
    // Without a tutorial manager no move is ruled out. When the tutorial refuses one, place and
    // merge both stay false.
    if (tutorial == nullptr || tutorial->ValidateMove(touched, handle)) {
      // An occupied target is open when the slot the defender comes from may itself be a drag
      // target, since the check is on from and not on to.
      place = to->Empty() || from->canBeDragTarget;
      merge = canMerge;
    }
    // Worked out apart from the tutorial: an occupied target that cannot merge is marked as
    // refused when from->canBeDragTarget is false. An empty slot the tutorial forbids gets no mark
    // at all.
    const bool cantPlace = (canMerge || to->Empty()) ? false : !from->canBeDragTarget;
    to->Highlight(place, merge, cantPlace);
  }
}

void DefenseFieldView::OnTapEnd() {
  for (const auto& handle : defenderPlaceholders) {
    // Clears the marks on the whole grid, as OnTap does not record which slots it marked.
    if (DefenderPlaceholder* slot = handle.Get()) slot->Highlight(false, false, false);
  }
}

void DefenseFieldView::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

}  // namespace mg
