#pragma once
// A board for whole turns, headless on the test clock at a chosen number of updates a
// second: the enemy field, the block factory and real defenders from their templates, the
// turn's commands bound as the game binds them, and stand-ins for what the game modes and
// the services would be. A level is built from a snapshot of defenders and blocks; the
// tests then dispatch the turn's signals as the running mode would.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/blocks/BlockComponents.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/KeyBlockView.h"
#include "board/blocks/WallHitObjectView.h"
#include "board/defenders/DefenderView.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/FieldSettings.h"
#include "board/guns/GunBaseView.h"
#include "board/sounds/TrellgardSounds.h"
#include "core/contracts/IScoreManager.h"
#include "core/sounds/ISounds.h"
#include "platform/scene/physics/BoxCollider.h"
#include "tests/board/BoardHostFixture.h"
#include "tests/board/FakeSpawnSlot.h"
#include "tests/board/blocks/BlockTestSupport.h"
#include "tests/board/turn/TurnFakes.h"

namespace mg::test {

/// The enemy side over the real enemy field view.
class ViewEnemyField : public IEnemyField {
 public:
  explicit ViewEnemyField(EnemyFieldView& view) : view_(view) {}
  BlockList* Enemies() override { return &view_.Blocks(); }
  const FieldModel& GetFieldModel() const override { return view_.Model(); }
  void SetDangerZone(const std::vector<bool>& values) override { view_.SetDangerZone(values); }
  void BuildLevel(const FieldModel& fieldModel) override { view_.BuildLevel(fieldModel); }
  void LoadField() override {}
  void LoadEnemies(const SerializedGameField&) override {}
  void DestroyBottomLine() override {}
  void HalveHitPoints(bool) override {}
  void SpawnEnemies(const BlockList& blocks) override { view_.SpawnEnemies(blocks); }
  void BuildBossWay(const std::vector<glm::ivec2>&, const std::vector<BossMoveDirection>&) override {}
  void DestroyBossWay() override {}
  void SetStyle(const LevelStyle&) override {}
  void SpawnGemsReward(const BlockList& blocks, glm::vec3 start) override { view_.SpawnGemsReward(blocks, start); }
  int AddOnBuildField(std::function<void()>) override { return 0; }
  void RemoveOnBuildField(int) override {}
  void SetIdleAnimation(bool) override {}

 private:
  EnemyFieldView& view_;
};

/// The defender grid: the defenders placed, in slot order.
class ListedDefenceField : public IDefenceField {
 public:
  std::vector<Handle<DefenderView>> defenders;
  std::vector<DefenderPlaceholder*> GetAllPlaceholders() const override { return {}; }
  std::vector<DefenderView*> GetAllDefenders() const override {
    std::vector<DefenderView*> live;
    for (const auto& handle : defenders) {
      if (DefenderView* view = handle.Get()) live.push_back(view);
    }
    return live;
  }
  glm::vec3 GetPlaceholderPosition(int) const override { return {}; }
  void LevelCompleteAnimation() override {}
  void FillStartDefenders(const std::vector<DefenderModel>&) override {}
};

class ScoreRecord : public IScoreManager {
 public:
  std::vector<DamageReceivedData> hits;
  int keys = 0;
  void OnBlockReceiveDamage(const DamageReceivedData& data) override {
    hits.push_back(data);
    if (data.keys > 0) ++keys;  // the running mode adds one key per such hit
  }
};

class QuietSounds final : public ISounds {
 public:
  bool MusicEnabled() const override { return false; }
  void MusicEnabled(bool) override {}
  void PlayTheme(const AudioClip&) override {}
  SoundHandle PlaySound(const AudioClip& clip, float, float) override {
    ++played;
    return 1;
  }
  void Mute() override {}
  void Unmute() override {}
  int played = 0;
};

class TurnBoard {
 public:
  explicit TurnBoard(int updatesPerSecond) : board(updatesPerSecond) {
    RegisterBlockComponents();
    SceneManager& scenes = board.host.Scenes();
    settings.LoadPackaged();
    colors.LoadPackaged();
    layout = settings.GetFieldByName("Default");
    scenes.CreateGameObject("Sounds").AddComponent<TrellgardSoundView>();

    injector.Bind<SceneManager>().ToValue(scenes);
    injector.Bind<IClock>().ToValue(board.clock);
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<TweenEngine>().ToValue(board.host.Tweens());
    injector.Bind<FieldSettings>().ToValue(settings);
    injector.Bind<ColorSettings>().ToValue(colors);
    injector.Bind<IRewarder>().ToValue(rewarder);
    injector.Bind<IStarsMultiplier>().ToValue(stars);
    injector.Bind<IDefenderSpawnProvider>().ToValue(slot);
    injector.Bind<ClearLevelSignal>().ToSingle();
    injector.Bind<BlockDestroyed>().ToSingle();
    injector.Bind<ISounds>().ToValue(sounds);
    injector.Bind<TrellgardSounds>().ToSingle();
    injector.Bind<IScoreManager>().ToValue(score);
    injector.Bind<IDefenceField>().ToValue(defence);
    injector.Bind<IEnemyField>().ToValue(enemies);
    injector.Bind<IFreezeAbility>().ToValue(freeze);
    injector.Bind<IBossMoveProvider>().ToValue(bossFight);
    injector.Bind<IBossFightProvider>().ToValue(bossFight);
    injector.Bind<IGameModifiersProvider>().ToValue(modifiers);
    injector.Bind<EnemyFactory>().ToValue(factory);
    BindTurnSignals(injector);
    // The field view also hears the drag and the last chance.
    injector.Bind<DefenderDraggingTargetSignal>().ToSingle();
    injector.Bind<DefenderEndDrag>().ToSingle();
    injector.Bind<LastChanceDecisionSignal>().ToSingle();
    injector.Inject(factory);
    freeze.field = &enemies;
    bossFight.field = &enemies;

    GameObject& wall = scenes.CreateGameObject("Wall", &fieldView.transform());
    wall.AddComponent<BoxCollider>().size = {30, 3, 0.4f};
    wall.AddComponent<WallHitObjectView>();
    fieldView.wall = Handle<GameObject>(wall);
    injector.Inject(fieldView);
    fieldView.Start();
    fieldView.BuildLevel(layout);

    BindTurnCommands(binder);
    injector.Get<BlockDestroyed>()->AddListener(listening, *this, &TurnBoard::OnBlockDestroyed);
    injector.Get<EnemyMoveStart>()->AddListener(listening, *this, &TurnBoard::OnMoveStart);
    injector.Get<EnemiesComeSignal>()->AddListener(listening, *this, &TurnBoard::OnCome);
    injector.Get<EnemyMoveEnd>()->AddListener(listening, *this, &TurnBoard::OnMoveEnd);
  }
  ~TurnBoard() { board.host.DestroyScenes(); }

  // The snapshot.
  /// A defender of that family standing on a grid slot, with its gun's damage and shots.
  DefenderView& Defender(DefenderModel::DefenderType type, int column, int row, std::int64_t damage, int shots) {
    const std::string path = "Defenders/" + std::string(DefenderTypeName(type)) + "/Defender_1";
    GameObject& object = board.host.Scenes().Instantiate(path);
    object.transform().SetPosition(layout.GetDefenderCellPositions()[std::size_t(column)][std::size_t(row)]);
    DefenderView& view = *object.GetComponent<DefenderView>();
    view.InitModel(DefenderModel(type, 1, false), false);
    view.guns.front()->SetDamage(damage, shots);
    defence.defenders.emplace_back(&view);
    return view;
  }
  /// A block on its cell, as a saved field places it.
  template <typename T>
  T& Place(Handle<T> made, glm::ivec2 cell) {
    T& block = *made;
    Transform& t = block.transform();
    t.SetParent(&fieldView.transform(), false);
    t.SetLocalPosition(fieldView.CellLocalPosition(cell) + glm::vec3(0, 0.5f, 0));
    block.CellPosition = cell;
    block.SetStartCellPosition();
    fieldView.AddBlocks({Handle<BlockBaseView>(&block)});
    return block;
  }
  BlockView& Block(glm::ivec2 cell, std::int64_t hp) { return Place(factory.LoadBlock(hp, hp, cell), cell); }
  CurrencyBlockView& Gem(glm::ivec2 cell) { return Place(factory.LoadCurrencyBlock(1, cell), cell); }
  KeyBlockView& Key(glm::ivec2 cell) { return Place(factory.LoadKeyBlock(cell), cell); }
  BlockView& MegaBoss(glm::ivec2 cell, std::int64_t hp) { return Place(factory.LoadMegaBoss(hp, hp, cell), cell); }

  // The turn, as the running mode passes it on.
  void Fire() { injector.Get<FireStartSignal>()->Dispatch(); }
  void Rewind() { injector.Get<MakeRewindSignal>()->Dispatch(); }

  /// One update; then every listed block must be alive: a destroyed block leaves the list at
  /// once, in the update it was destroyed.
  void Update() {
    board.Frame();
    ++updates;
    for (const auto& handle : fieldView.Blocks()) {
      const BlockBaseView* block = handle.Get();
      ASSERT_NE(block, nullptr) << "a gone block is still listed after update " << updates;
      ASSERT_FALSE(block->WasDestroyed()) << "a destroyed block is still listed after update " << updates;
    }
  }
  /// Updates until the turn's end has been told and the move's hold let go; false when it
  /// takes more than `seconds`.
  bool RunUntilMoveEnd(double seconds = 20) {
    const int limit = int(seconds / board.step);
    for (int i = 0; i < limit; ++i) {
      if (!ends.empty() && binder.HeldRunCount() == 0) return true;
      Update();
    }
    return false;
  }
  /// Where a block stands on the board, relative to its cell's resting place.
  glm::vec3 OffCell(const BlockBaseView& block) const {
    return block.transform().LocalPosition() - (fieldView.CellLocalPosition(block.CellPosition) + glm::vec3(0, 0.5f, 0));
  }

  void OnBlockDestroyed(const Handle<BlockBaseView>& block) {
    events.push_back(fmt::format("destroyed {},{}", block->CellPosition.x, block->CellPosition.y));
  }
  void OnMoveStart() {
    events.push_back("move");
    moveStartedAt = updates;
  }
  void OnCome(const EnemiesComeModel& m) { events.push_back(fmt::format("come {}", m.enemiesCome)); }
  void OnMoveEnd(const EnemyMoveEndModel& m) {
    events.push_back(fmt::format("end {} {}", m.ememyMoved, m.hasEnemiesCome));
    ends.push_back(m);
  }

  BoardHostFixture board;
  FieldSettings settings;
  ColorSettings colors;
  FieldModel layout;
  Injector injector;
  StepCoroutines coroutines{board.host.Routines()};
  RecordingRewarder rewarder;
  SwitchableStarsMultiplier stars;
  FakeSpawnSlot slot;
  QuietSounds sounds;
  ScoreRecord score;
  ListedDefenceField defence;
  EnemyFieldView& fieldView = board.host.Scenes().CreateGameObject("EnemyField").AddComponent<EnemyFieldView>();
  ViewEnemyField enemies{fieldView};
  FakeFreeze freeze;
  FakeBossFight bossFight;
  FakeModifiers modifiers;
  EnemyFactory factory;
  CommandBinder binder{injector};
  Lifetime listening;
  std::vector<std::string> events;
  std::vector<EnemyMoveEndModel> ends;
  int updates = 0;
  int moveStartedAt = -1;
};

}  // namespace mg::test
