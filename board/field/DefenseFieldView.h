#pragma once
// The defence side of the board: the grid of defender slots laid out for the field layout,
// the spawn slot placed behind it, the drop highlights while a defender is touched, the
// defenders' idle sway, their run off the board when a level is complete and the slot
// floors of the level style.
//
// Template type "DefenseFieldView"; fields: parent (object path), placeholderPrefab (slot
// template path), spawnView (path of the DefenderSpawnView object),
// defendersToAnimatePercent (0.3), randomIdleRotation (30), randomIdleStartTime (3, kept;
// nothing reads it), idleDuration (2), minIdleDelay (2), maxIdleDelay (3), idleCurve.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/field/FieldModel.h"
#include "board/defenders/DefenderAnimationSettings.h"
#include "board/signals/GameSignals.h"
#include "platform/di/Inject.h"
#include "platform/di/LazyInject.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Tween.h"

namespace mg {

class ClearLevelSignal;
class DefenderAnimationSettings;
class DefenderPlaceholder;
class DefenderSpawnView;
class DefenderTap;
class DefenderTapEnd;
class DefenderView;
class ITutorialManager;
struct LevelStyle;

class DefenseFieldView : public Component {
 public:
  Inject<ClearLevelSignal> clearLevelSignal;
  Inject<DefenderTap> tapStart;
  Inject<DefenderTapEnd> tapEnd;
  Inject<mg::DefenderAnimationSettings> DefenderAnimationSettings;
  // The modes' tutorial; without one every move is accepted.
  LazyInject<ITutorialManager> TutorialManager;
  MG_INJECT(clearLevelSignal, tapStart, tapEnd, DefenderAnimationSettings, TutorialManager)

  // Set in the template.
  Handle<GameObject> parent;
  std::string placeholderPrefab;
  Handle<DefenderSpawnView> spawnView;
  float defendersToAnimatePercent = 0.3f;
  float randomIdleRotation = 30;
  /// Kept with the template; nothing reads it.
  float randomIdleStartTime = 3;
  float idleDuration = 2;
  float minIdleDelay = 2;
  float maxIdleDelay = 3;
  AnimationCurve idleCurve;
  /// The sways running now.
  std::vector<Tween> idleAnimations;

  DefenderSpawnView* SpawnView() const { return spawnView.Get(); }

  /// Wipes the grid, builds it for the layout and shows the spawn slot at its place.
  /// Throws TemplateError when the slot template does not build.
  void BuildLevel(const FieldModel& fieldModel);
  /// Wipes the grid, defenders and all; also on ClearLevelSignal.
  void DestroyField();
  /// The world position of the slot with that index; zero off the grid.
  glm::vec3 GetPlaceholderPosition(int index) const;
  /// A new list of the grid slots by index (not the spawn slot).
  std::vector<DefenderPlaceholder*> GetAllPlaceholders() const;
  /// A new list of the grid's defenders by slot index.
  std::vector<DefenderView*> GetAllDefenders() const;
  /// Every grid defender runs off the board.
  void LevelCompleteAnimation();
  /// Slot floors alternate through the style's defence materials by slot index.
  void SetStyle(const LevelStyle& style);
  /// Starts (true) or stops at their end (false) the defenders' sway.
  void SetIdleAnimation(bool value);
  /// With j = 0 whether i is even, with j = 1 whether it is odd; true for any other j.
  static bool IsPlaceholderIndexIsOdd(int i, int j);

  /// The drop highlights for a touched slot: where its defender may go, merge or not go.
  void OnTap(Handle<DefenderPlaceholder> touched);
  void OnTapEnd();

  const FieldModel& Model() const { return fieldModel; }

  static auto Describe() {
    return mg::Fields(mg::Field("parent", &DefenseFieldView::parent),
                      mg::Field("placeholderPrefab", &DefenseFieldView::placeholderPrefab),
                      mg::Field("spawnView", &DefenseFieldView::spawnView),
                      mg::Field("defendersToAnimatePercent", &DefenseFieldView::defendersToAnimatePercent),
                      mg::Field("randomIdleRotation", &DefenseFieldView::randomIdleRotation),
                      mg::Field("randomIdleStartTime", &DefenseFieldView::randomIdleStartTime),
                      mg::Field("idleDuration", &DefenseFieldView::idleDuration),
                      mg::Field("minIdleDelay", &DefenseFieldView::minIdleDelay),
                      mg::Field("maxIdleDelay", &DefenseFieldView::maxIdleDelay),
                      mg::Field("idleCurve", &DefenseFieldView::idleCurve));
  }
  void ReadFields(const nlohmann::json& fields) override;

  void Start() override;
  void OnDestroy() override;

 private:
  void BuildField(const FieldModel& model);
  Transform* Parent() const;

  FieldModel fieldModel;
  std::vector<Handle<DefenderPlaceholder>> defenderPlaceholders;
  bool built_ = false;
};

}  // namespace mg
