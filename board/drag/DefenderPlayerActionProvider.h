#pragma once
// The player's hand on the board: picks up an unlocked defender from a grid slot or the
// spawn slot, carries it under the finger with a snap preview on the slot below, and turns
// the release into exactly one move signal (a move onto an empty slot, a merge, a swap or a
// sale), or into nothing, the defender going back to its slot. Also starts the field's idle
// animation after a while without input, raises the place hint, and lets go of a held
// defender when an ad is about to show.
//
// Template type "DefenderPlayerActionProvider"; field: draggingPlanePosition (offset of the
// held defender above the finger's point on the board's plane).
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "board/signals/GameSignals.h"
#include "core/context/ContextView.h"
#include "core/contracts/IAdvertiser.h"
#include "core/contracts/TutorialConfig.h"
#include "platform/input/Gesture.h"
#include "platform/scene/Handle.h"

namespace mg {

class DefenderPlaceholder;
class GameObject;

class DefenderPlayerActionProvider : public ContextView {
  Inject<DefenderMovedToCell> defenderMoveSignal;
  Inject<DefenderMergeWith> defenderMergeSignal;
  Inject<DefenderSwapWith> defenderSwapSignal;
  Inject<mg::DefenderSell> defenderSellSignal;
  Inject<DefenderStartDrag> defenderStartDragSignal;
  Inject<DefenderEndDrag> defenderEndDragSignal;
  Inject<DefenderTap> defenderTapSignal;
  Inject<DefenderTapEnd> defenderTapEndSignal;
  Inject<DefenderDraggingTargetSignal> DefenderDragging;
  Inject<mg::SetDragEnabledSignal> setDragEnabledSignal;
  Inject<mg::ShowPlaceHintSignal> ShowPlaceHintSignal;
  Inject<mg::InterstitialAdRequested> InterstitialAdRequested;
  Inject<mg::RewardedAdRequested> RewardedAdRequested;
  Inject<IEnemyField> EnemyField;
  Inject<IDefenderSpawnProvider> DefenderSpawnProvider;
  Inject<mg::TutorialConfig> TutorialConfig;
  MG_INJECT(defenderMoveSignal, defenderMergeSignal, defenderSwapSignal, defenderSellSignal, defenderStartDragSignal,
            defenderEndDragSignal, defenderTapSignal, defenderTapEndSignal, DefenderDragging, setDragEnabledSignal,
            ShowPlaceHintSignal, InterstitialAdRequested, RewardedAdRequested, EnemyField, DefenderSpawnProvider,
            TutorialConfig)

 public:
  /// Seconds without input before the field's idle animation starts (and restarts).
  static constexpr double kIdleSeconds = 5;

  /// Added to the finger's point on the board's plane to place the held defender.
  glm::vec3 draggingPlanePosition{0};

  // Gesture handlers, as the recogniser's touch start, drag and touch up call them.
  void OnTap(const Gesture& gesture);
  void OnDrag(const Gesture& gesture);
  void OnTapEnd(const Gesture& gesture);
  /// Lets go of a held defender where its drag began: it goes back to its slot.
  void ReleaseDefender(bool videosLoaded, const std::string& placement);
  void SetEnabled(bool enabled) { dragEnabled = enabled; }

  bool DragEnabled() const { return dragEnabled; }
  bool Dragging() const { return dragging; }
  DefenderPlaceholder* Held() const { return draggedDefenderPlaceholder.Get(); }
  DefenderPlaceholder* Snapped() const { return snappedPlaceholder.Get(); }
  glm::vec3 SnapPosition() const { return newSnapPosition; }

  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void ViewStart() override;
  void Update() override;

 private:
  struct Touch {
    int finger = 0;
    glm::vec2 position{0};
  };

  void OnDragStart(const Touch& touch);
  void OnDragEnd(const Touch& touch);
  bool CheckTargetPlaceholder(const DefenderPlaceholder* placeholder) const;
  void SnapDefender(DefenderPlaceholder* target, glm::vec3 point);
  void SnapDefenderToNewPlaceholder(DefenderPlaceholder& target);
  void SnapDefenderToFinger(glm::vec3 point);
  void SnapAnimation();
  void ShowPlaceHintIfDue();
  /// Where the finger's ray meets the board's horizontal plane through the origin.
  std::optional<glm::vec3> FingerPoint(glm::vec2 screen) const;
  /// The first collider's object along the finger's ray.
  GameObject* HitObject(glm::vec2 screen) const;
  double Now() const;
  void SetLastActionTime(double time);

  bool dragEnabled = true;
  bool dragging = false;
  std::optional<Touch> startDragGesture;
  Handle<DefenderPlaceholder> draggedDefenderPlaceholder;
  Handle<DefenderPlaceholder> snappedPlaceholder;
  glm::vec3 newSnapPosition{0};
  double lastActionTime = 0;
  double lastTimePlaceHintTriggered = 0;
};

}  // namespace mg
