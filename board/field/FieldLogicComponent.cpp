/*
 * Stands between the game and the loaded board: it creates the board from its template, finds the
 * enemy and defence views in it and passes calls on to them. BuildLevel loads the board if needed,
 * stores the layout, rebuilds both fields, fits the camera and then tells the build listeners. The
 * views are held by handles, so a call made without a board logs a warning, returns a neutral
 * value or is skipped. The two field abilities run as routines tied to this object's lifetime and
 * end in a dispatch of the save signal.
 */
#include "board/field/FieldLogicComponent.h"

#include <algorithm>

#include "board/blocks/BlockBaseView.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/effects/InjectableEffects.h"
#include "board/field/DefenderSpawnView.h"
#include "board/field/DefenseFieldView.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/FieldAbilityRoutines.h"
#include "board/field/FitFieldInCameraViewExtension.h"
#include "board/field/LockedKeyViewModel.h"
#include "board/signals/GameSignals.h"
#include "platform/async/RoutineRunner.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/world/CameraComponent.h"

namespace mg {
namespace {

// One shared empty list, so that KeyViewModels can return a reference even when there is no spawn
// slot; a local list would dangle.
const IDefenderSpawnProvider::KeyList& NoKeys() {
  static const IDefenderSpawnProvider::KeyList none;
  return none;
}

}  // namespace

FieldLogicComponent::FieldLogicComponent() = default;

// The ability routines run under this lifetime's watch and their callbacks capture this, so the
// lifetime is ended as the object goes.
FieldLogicComponent::~FieldLogicComponent() { lifetime_.End(); }

void FieldLogicComponent::NotLoaded(std::string_view call) {
  LogWarningF("FieldLogicComponent: {} before the board is loaded does nothing", call);
}

EnemyFieldView* FieldLogicComponent::EnemyField() const { return enemyField_.Get(); }
DefenseFieldView* FieldLogicComponent::DefenceField() const { return defenceField_.Get(); }

// The spawn slot is reached through the defence field on each call and not cached, so it follows a
// board reload by itself.
DefenderSpawnView* FieldLogicComponent::SpawnView() const {
  const DefenseFieldView* defence = defenceField_.Get();
  return defence != nullptr ? defence->SpawnView() : nullptr;
}

DefenderPlaceholder* FieldLogicComponent::GetSpawnPlaceholder() const {
  const DefenderSpawnView* spawn = SpawnView();
  return spawn != nullptr ? spawn->simpleDefenderPlaceholder.Get() : nullptr;
}

void FieldLogicComponent::LoadField() {
  SceneManager& scenes = *Scenes;
  // Read before the old board goes, so a broken template leaves the board as it was.
  Templates::Load(Resources::Of(scenes), PREFAB_PATH);
  if (GameObject* old = GO_.Get()) mg::Destroy(old);
  // The handles are emptied before the new board is made, so if that throws, the other methods
  // take their no-board path.
  GO_ = Handle<GameObject>();
  enemyField_ = Handle<EnemyFieldView>();
  defenceField_ = Handle<DefenseFieldView>();

  GameObject& board = scenes.Instantiate(PREFAB_PATH, glm::vec3(0), glm::quat(1, 0, 0, 0));
  GO_ = Handle<GameObject>(&board);
  // Filled now, so every view has its services by its first start.
  for (EnemyFieldView* view : board.GetComponentsInChildren<EnemyFieldView>(true)) Container->Inject(*view);
  for (DefenseFieldView* view : board.GetComponentsInChildren<DefenseFieldView>(true)) Container->Inject(*view);
  for (DefenderSpawnView* view : board.GetComponentsInChildren<DefenderSpawnView>(true)) Container->Inject(*view);
  enemyField_ = Handle<EnemyFieldView>(board.GetComponentInChildren<EnemyFieldView>(true));
  defenceField_ = Handle<DefenseFieldView>(board.GetComponentInChildren<DefenseFieldView>(true));
  // Both views are required. This check comes after the old board was destroyed, so whoever
  // catches the error is left with no board at all.
  if (!enemyField_ || !defenceField_) {
    mg::Destroy(&board);
    GO_ = Handle<GameObject>();
    throw TemplateError(std::string("the board template ") + std::string(PREFAB_PATH) +
                        " needs an EnemyFieldView and a DefenseFieldView");
  }
}

// Hands out the view's own live list, not a copy; null without a board. The pointer belongs to the
// current view, so ask again after LoadField.
IEnemyField::BlockList* FieldLogicComponent::Enemies() {
  EnemyFieldView* field = enemyField_.Get();
  return field != nullptr ? &field->Blocks() : nullptr;
}

void FieldLogicComponent::SetDangerZone(const std::vector<bool>& values) {
  if (EnemyFieldView* field = enemyField_.Get()) field->SetDangerZone(values);
  else NotLoaded("SetDangerZone");
}

// The order matters: the layout is stored before the camera reads its corners, old blocks and
// cells go before new ones are laid out, and listeners run last, when both fields stand.
void FieldLogicComponent::BuildLevel(const mg::FieldModel& fieldModel) {
  if (!enemyField_) LoadField();
  FieldModel = fieldModel;
  enemyField_->DestroyField();
  enemyField_->BuildField(fieldModel);
  if (DefenseFieldView* defence = defenceField_.Get()) defence->BuildLevel(fieldModel);
  CenterCameraOnField();
  // A listener may remove itself (or another) while it runs.
  const std::vector<BuildListener> listeners = onBuildField_;
  for (const BuildListener& entry : listeners) {
    // The copy is walked, but the live list decides. If A, B and C are listed and A removes B, B
    // is still in the copy, yet its id is no longer found and it is skipped. A listener added
    // during the walk waits for the next build.
    const bool still = std::any_of(onBuildField_.begin(), onBuildField_.end(),
                                   [&](const BuildListener& l) { return l.id == entry.id; });
    if (still && entry.listener) entry.listener();
  }
}

void FieldLogicComponent::CenterCameraOnField() {
  CameraComponent* camera = CameraComponent::Main(*Scenes);
  if (camera == nullptr) {
    LogWarning("FieldLogicComponent: no main camera to fit to the field");
    return;
  }
  Transform& eye = camera->transform();
  CameraParameters parameters;
  parameters.position = eye.Position();
  parameters.rotation = eye.Rotation();
  parameters.fieldOfView = camera->fieldOfView;
  parameters.aspect = camera->GetCamera().Aspect();
  // Rotation, field of view and aspect serve as input here; of the result, the position alone is
  // written back to the camera.
  FitFieldInCameraViewExtension::CenterCameraOnField(parameters, FieldModel.GetFieldCorners());
  eye.SetPosition(parameters.position);
}

void FieldLogicComponent::LoadEnemies(const SerializedGameField& gameField) {
  if (EnemyFieldView* field = enemyField_.Get()) field->LoadEnemies(gameField);
  else NotLoaded("LoadEnemies");
}

void FieldLogicComponent::AbilityDone() {
  if (MakeSaveAfterAbilityUsed) MakeSaveAfterAbilityUsed->Dispatch();
}

// The row is picked at the call, before the effect delay, so blocks that come into a lower row
// meanwhile are not hit. This object is passed as the spawn provider, so keys won by the hits come
// back through AddOneKey.
void FieldLogicComponent::DestroyBottomLine() {
  EnemyFieldView* field = enemyField_.Get();
  FieldAbilityRoutines::BlockList line;
  if (field != nullptr) line = FieldAbilityRoutines::BottomLine(field->Blocks());
  RoutineRunner* routines = Scenes->FindService<RoutineRunner>();
  // Nothing to hit (or nowhere to run): the ability is over at once.
  if (line.empty() || routines == nullptr) {
    // The save signal goes out inside this call, so a caller must be ready for it before the call
    // returns.
    AbilityDone();
    return;
  }
  routines->Start(lifetime_.Watch(),
                  FieldAbilityRoutines::DestroyBottomLine(std::move(line), this, [this] { AbilityDone(); }));
}

// The order is drawn once at the start. Without a random source it stays empty, and the ability
// ends at once like one with no blocks to halve.
void FieldLogicComponent::HalveHitPoints(bool destroyIfOne) {
  EnemyFieldView* field = enemyField_.Get();
  IRandomSource* random = Scenes->FindService<IRandomSource>();
  RoutineRunner* routines = Scenes->FindService<RoutineRunner>();
  FieldAbilityRoutines::BlockList order;
  if (field != nullptr && random != nullptr) order = FieldAbilityRoutines::HalveOrder(field->Blocks(), *random);
  if (order.empty() || routines == nullptr) {
    AbilityDone();
    return;
  }
  Injector* container = Container.Pointer();
  const auto effect = [container](glm::vec3 position) {
    // The effects view comes and goes with its scene: asked for each block.
    if (std::shared_ptr<InjectableEffects> effects = container->TryGet<InjectableEffects>()) {
      effects->HalveHPEffect(position);
    }
  };
  routines->Start(lifetime_.Watch(), FieldAbilityRoutines::HalveHitPoints(std::move(order), destroyIfOne, effect,
                                                                           [this] { AbilityDone(); }));
}

void FieldLogicComponent::SpawnEnemies(const BlockList& blocks) {
  if (EnemyFieldView* field = enemyField_.Get()) field->SpawnEnemies(blocks);
  else NotLoaded("SpawnEnemies");
}

void FieldLogicComponent::BuildBossWay(const std::vector<glm::ivec2>& waypoints,
                                       const std::vector<BossMoveDirection>& moves) {
  if (EnemyFieldView* field = enemyField_.Get()) field->BuildBossWay(waypoints, moves);
  else NotLoaded("BuildBossWay");
}

void FieldLogicComponent::DestroyBossWay() {
  if (EnemyFieldView* field = enemyField_.Get()) field->DestroyBossWay();
  else NotLoaded("DestroyBossWay");
}

// A single missing view is passed over quietly; the warning comes when both are gone.
void FieldLogicComponent::SetStyle(const LevelStyle& style) {
  EnemyFieldView* field = enemyField_.Get();
  DefenseFieldView* defence = defenceField_.Get();
  if (field == nullptr && defence == nullptr) NotLoaded("SetStyle");
  if (field != nullptr) field->SetStyle(style);
  if (defence != nullptr) defence->SetStyle(style);
}

void FieldLogicComponent::SpawnGemsReward(const BlockList& blocks, glm::vec3 startPosition) {
  if (EnemyFieldView* field = enemyField_.Get()) field->SpawnGemsReward(blocks, startPosition);
  else NotLoaded("SpawnGemsReward");
}

// Ids come from a counter that is not wound back, so a removed listener's id does not come to mean
// a later one.
int FieldLogicComponent::AddOnBuildField(std::function<void()> listener) {
  const int id = nextListener_++;
  onBuildField_.push_back({id, std::move(listener)});
  return id;
}

void FieldLogicComponent::RemoveOnBuildField(int id) {
  std::erase_if(onBuildField_, [id](const BuildListener& entry) { return entry.id == id; });
}

// Unlike most forwarding calls here, this one is silent without a board.
void FieldLogicComponent::SetIdleAnimation(bool animation) {
  if (EnemyFieldView* field = enemyField_.Get()) field->SetIdleAnimation(animation);
  if (DefenseFieldView* defence = defenceField_.Get()) defence->SetIdleAnimation(animation);
}

std::vector<DefenderPlaceholder*> FieldLogicComponent::GetAllPlaceholders() const {
  const DefenseFieldView* defence = defenceField_.Get();
  return defence != nullptr ? defence->GetAllPlaceholders() : std::vector<DefenderPlaceholder*>{};
}

std::vector<DefenderView*> FieldLogicComponent::GetAllDefenders() const {
  const DefenseFieldView* defence = defenceField_.Get();
  return defence != nullptr ? defence->GetAllDefenders() : std::vector<DefenderView*>{};
}

// Without a board the result is the origin, which a caller cannot tell from a real slot position
// there.
glm::vec3 FieldLogicComponent::GetPlaceholderPosition(int index) const {
  const DefenseFieldView* defence = defenceField_.Get();
  return defence != nullptr ? defence->GetPlaceholderPosition(index) : glm::vec3(0);
}

void FieldLogicComponent::LevelCompleteAnimation() {
  if (DefenseFieldView* defence = defenceField_.Get()) defence->LevelCompleteAnimation();
  else NotLoaded("LevelCompleteAnimation");
}

// A negative start position means the defender has no slot and is skipped silently. With 10 slots,
// 9 is the last valid index; 10 logs an error and the loop goes on with the next defender. Without
// a board there are no slots, so even 0 logs the error.
void FieldLogicComponent::FillStartDefenders(const std::vector<DefenderModel>& defenders) {
  const std::vector<DefenderPlaceholder*> slots = GetAllPlaceholders();
  const int n = int(slots.size());
  for (const DefenderModel& model : defenders) {
    if (model.StartPosition < 0) continue;
    if (model.StartPosition >= n) {
      LogError("Error in defender spawn positions");
      continue;
    }
    // Nothing is placed here: the model and its slot go out with the signal, and its listeners do
    // the rest.
    DefenderLoadSignal->Dispatch(model, Handle<DefenderPlaceholder>(slots[std::size_t(model.StartPosition)]));
  }
}

void FieldLogicComponent::SpawnDefender(bool doNotChangeSpawnCount, bool unlocked, bool force) {
  if (DefenderSpawnView* spawn = SpawnView()) spawn->Spawn(doNotChangeSpawnCount, unlocked, force);
  else NotLoaded("SpawnDefender");
}

// Comes from the layout stored by the last BuildLevel, not from the view, so it does not depend on
// a board being loaded.
glm::vec3 FieldLogicComponent::GetSpawnPosition() const { return FieldModel.GetDefenderSpawnPosition(); }

// The reference points into the spawn slot's keys, so it should not be kept across a board reload.
const IDefenderSpawnProvider::KeyList& FieldLogicComponent::KeyViewModels() const {
  const DefenderSpawnView* spawn = SpawnView();
  const DefenderSpawnKeys* keys = spawn != nullptr ? spawn->Keys() : nullptr;
  return keys != nullptr ? keys->LockedKeys() : NoKeys();
}

int FieldLogicComponent::SpawnCount() const {
  const DefenderSpawnView* spawn = SpawnView();
  return spawn != nullptr ? spawn->SpawnCount() : 0;
}

void FieldLogicComponent::SetSpawnCount(int value) {
  if (DefenderSpawnView* spawn = SpawnView()) spawn->SetSpawnCount(value);
  else NotLoaded("SetSpawnCount");
}

int FieldLogicComponent::CurrentSpawnLevel() const {
  const DefenderSpawnView* spawn = SpawnView();
  return spawn != nullptr ? spawn->CurrentSpawnLevel() : 0;
}

// Unlocked means that no present key is still uncollected; null entries are ignored. With three
// keys and two collected the answer is false. An empty list gives true, and so does a board that
// is not loaded.
bool FieldLogicComponent::SpawnUnlocked() const {
  const KeyList& keys = KeyViewModels();
  return std::none_of(keys.begin(), keys.end(), [](const auto& key) { return key && !key->Collected(); });
}

// Same rule as SpawnUnlocked, but on the keys' ActualCollected state, so the two answers differ
// while a key has one state without the other.
bool FieldLogicComponent::SpawnActualUnlocked() const {
  const KeyList& keys = KeyViewModels();
  return std::none_of(keys.begin(), keys.end(), [](const auto& key) { return key && !key->ActualCollected(); });
}

int FieldLogicComponent::StartSpawnLevel() const {
  const DefenderSpawnView* spawn = SpawnView();
  return spawn != nullptr ? spawn->StartSpawnLevel() : 0;
}

void FieldLogicComponent::SetStartSpawnLevel(int value) {
  if (DefenderSpawnView* spawn = SpawnView()) spawn->SetStartSpawnLevel(value);
  else NotLoaded("SetStartSpawnLevel");
}

// Called from outside and also by the DestroyBottomLine routine, which passes false for each
// destroyed block that yielded keys.
void FieldLogicComponent::AddOneKey(bool force) {
  if (DefenderSpawnView* spawn = SpawnView()) spawn->AddOneKey(force);
  else NotLoaded("AddOneKey");
}

float FieldLogicComponent::KeyFlyAnimationDuration() const {
  const DefenderSpawnView* spawn = SpawnView();
  return spawn != nullptr ? spawn->KeyFlyAnimationDuration() : 0.0f;
}

}  // namespace mg
