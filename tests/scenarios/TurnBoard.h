#pragma once
// A board for whole turns, headless on the test clock at a chosen number of updates a
// second: the field facade over the packaged "GameField" board, the block factory and real
// defenders from their templates, the turn's commands bound as the game binds them, and
// stand-ins for what the game modes and the services would be. A level is built from a
// snapshot of defenders and blocks as a saved run is; the tests then dispatch the turn's
// signals as the running mode would.
#include <cstdint>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/blocks/BlockComponents.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/KeyBlockView.h"
#include "board/defenders/DefenderAnimationSettings.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/DefenderViewConfig.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/FieldComponents.h"
#include "board/field/FieldLogicComponent.h"
#include "board/field/FieldSettings.h"
#include "board/field/SerializedGameField.h"
#include "board/guns/GunBaseView.h"
#include "board/sounds/TrellgardSounds.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "core/contracts/IScoreManager.h"
#include "core/contracts/ITutorialManager.h"
#include "core/sounds/ISounds.h"
#include "tests/board/BoardHostFixture.h"
#include "tests/board/ScriptedBoardRandom.h"
#include "tests/board/blocks/BlockTestSupport.h"
#include "tests/board/turn/TurnFakes.h"

namespace mg::test {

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

class OpenTutorial : public ITutorialManager, public ITutorialProgress {
 public:
  bool passed = true;
  /// Off: the tutorial's step refuses every move.
  bool allowMoves = true;
  bool HasTutorialPassed() const override { return passed; }
  bool ValidateMove(Handle<DefenderPlaceholder>, Handle<DefenderPlaceholder>) const override { return allowMoves; }
};

class TurnBoard {
 public:
  /// resources: the designer data the board is built from; the build's own folder unless given.
  explicit TurnBoard(int updatesPerSecond, std::shared_ptr<Resources> resources = PackagedResources())
      : board(updatesPerSecond, resources) {
    RegisterBlockComponents();
    RegisterFieldComponents();
    settings.Load(*resources);
    colors.Load(*resources);
    animationSettings.Load(*resources);
    layout = settings.GetFieldByName("Default");
    SceneManager& scenes = board.host.Scenes();
    scenes.CreateGameObject("Sounds").AddComponent<TrellgardSoundView>();

    injector.Bind<SceneManager>().ToValue(scenes);
    injector.Bind<Resources>().ToValue(*board.resources);
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<IClock>().ToValue(board.clock);
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<TweenEngine>().ToValue(board.host.Tweens());
    injector.Bind<FieldSettings>().ToValue(settings);
    injector.Bind<DefenderAnimationSettings>().ToValue(animationSettings);
    injector.Bind<ColorSettings>().ToValue(colors);
    injector.Bind<IRewarder>().ToValue(rewarder);
    injector.Bind<IStarsMultiplier>().ToValue(stars);
    injector.Bind<ITutorialManager>().ToValue(tutorial);
    for (auto bindSignal : {&TurnBoard::Single<DefenderLoadSignal>, &TurnBoard::Single<MakeSaveAfterAbilityUsed>,
                            &TurnBoard::Single<ClearLevelSignal>, &TurnBoard::Single<DefenderTap>,
                            &TurnBoard::Single<DefenderTapEnd>, &TurnBoard::Single<DefenderEndDrag>,
                            &TurnBoard::Single<DefenderDraggingTargetSignal>,
                            &TurnBoard::Single<LastChanceDecisionSignal>, &TurnBoard::Single<BlockDestroyed>}) {
      (this->*bindSignal)();
    }
    BindTurnSignals(injector);
    injector.Bind<ISounds>().ToValue(sounds);
    injector.Bind<TrellgardSounds>().ToSingle();
    injector.Bind<IScoreManager>().ToValue(score);
    injector.Bind<IEnemyField>().ToValue(field);
    injector.Bind<IDefenceField>().ToValue(field);
    injector.Bind<IDefenderSpawnProvider>().ToValue(field);
    injector.Bind<IFreezeAbility>().ToValue(freeze);
    injector.Bind<IBossMoveProvider>().ToValue(bossFight);
    injector.Bind<IBossFightProvider>().ToValue(bossFight);
    injector.Bind<IGameModifiersProvider>().ToValue(modifiers);
    injector.Inject(factory);
    injector.Bind<EnemyFactory>().ToValue(factory);
    injector.Bind<AttackersSpawnerFactory>().ToValue(spawners);
    spawners.TutorialManager = &tutorial;
    // The tutorial's scripted waves come first; a small configuration stands behind them.
    spawnerCfg.BossesCfg.Boss = {BossConfig{false, 10, 10, {{1, 1.0f}}, {100, 0, 0}, "b"}};
    spawnerCfg.BossesCfg.MegaBoss = {MegaBossConfig{false, 20, 20, 8, {}, {1, 1, 1}, "m"}};
    spawnerCfg.PatternSwitchCfg.Sequences.push_back(
        PatternSwitchConfig{SpawnerSequence::EndlessMode, {{100, "Single"}}, "b", "m"});
    injector.Inject(field);
    freeze.field = &field;
    bossFight.field = &field;

    BindTurnCommands(binder);
    injector.Get<DefenderLoadSignal>()->AddListener(listening, *this, &TurnBoard::Seat);
    injector.Get<BlockDestroyed>()->AddListener(listening, *this, &TurnBoard::OnBlockDestroyed);
    injector.Get<EnemyMoveStart>()->AddListener(listening, *this, &TurnBoard::OnMoveStart);
    injector.Get<EnemiesComeSignal>()->AddListener(listening, *this, &TurnBoard::OnCome);
    injector.Get<EnemyMoveEnd>()->AddListener(listening, *this, &TurnBoard::OnMoveEnd);

    field.BuildLevel(layout);
    board.Frame();
  }
  ~TurnBoard() { board.host.DestroyScenes(); }

  // The snapshot, loaded by Load().
  /// A defender of that family on the front slot of a column, with its gun's damage and
  /// shots (negative shots: the template's).
  void Defender(DefenderModel::DefenderType type, int column, std::int64_t damage, int shots) {
    DefenderModel model(type, 1, false);
    model.StartPosition = column + layout.Width() * (layout.DefenseRows() - 1);
    snapshot.Defs.push_back(model);
    guns.push_back({model.StartPosition, damage, shots});
  }
  void Block(glm::ivec2 cell, std::int64_t hp) { snapshot.Atts.push_back({cell.x, cell.y, hp, hp}); }
  void Gem(glm::ivec2 cell) { snapshot.Stars.push_back({cell.x, cell.y}); }
  void Key(glm::ivec2 cell) { snapshot.Keys.push_back({cell.x, cell.y}); }
  void MegaBoss(glm::ivec2 cell, std::int64_t hp) { snapshot.MegaBosses.push_back({cell.x, cell.y, hp, hp}); }
  /// Builds the snapshot's defenders and blocks on the board, as a resumed run does.
  void Load() {
    field.FillStartDefenders(snapshot.Defs);
    field.LoadEnemies(snapshot);
    for (const GunValues& values : guns) {
      DefenderView* view = field.GetAllPlaceholders().at(std::size_t(values.slot))->Defender();
      ASSERT_NE(view, nullptr) << "no defender on slot " << values.slot;
      GunBaseView& gun = *view->guns.front();
      gun.SetDamage(values.damage, values.shots < 0 ? gun.ShotsCount() : values.shots);
    }
    board.Frame();
  }

  /// The listed block on that cell.
  template <typename T = BlockView>
  T& At(glm::ivec2 cell) {
    for (const auto& handle : *field.Enemies()) {
      if (handle.Valid() && handle->CellPosition == cell) {
        if (T* block = dynamic_cast<T*>(handle.Get())) return *block;
      }
    }
    throw std::logic_error(fmt::format("no such block on {},{}", cell.x, cell.y));
  }
  DefenderView& DefenderOn(int column) {
    return *field.GetAllPlaceholders().at(std::size_t(column + layout.Width() * (layout.DefenseRows() - 1)))->Defender();
  }
  EnemyFieldView& Enemies() { return *field.EnemyField(); }

  // The turn, as the running mode passes it on.
  void Fire() { injector.Get<FireStartSignal>()->Dispatch(); }
  void Rewind() { injector.Get<MakeRewindSignal>()->Dispatch(); }
  /// The wave of that turn comes in (the tutorial's scripted waves until it is passed).
  void Spawn(int wave) {
    EnemySpawnInstructions instructions;
    instructions.fieldModel = &field.GetFieldModel();
    instructions.wave = wave;
    injector.Get<EnemySpawnSignal>()->Dispatch(instructions);
  }

  /// One update; then every listed block must be alive: a destroyed block leaves the list at
  /// once, in the update it was destroyed.
  void Update() {
    board.Frame();
    ++updates;
    for (const auto& handle : *field.Enemies()) {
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
  glm::vec3 OffCell(const BlockBaseView& block) {
    return block.transform().LocalPosition() - (Enemies().CellLocalPosition(block.CellPosition) + glm::vec3(0, 0.5f, 0));
  }

  /// What the defender load command does: a defender of the record's level in the slot.
  void Seat(const DefenderModel& record, const Handle<DefenderPlaceholder>& placeholder) {
    if (!placeholder || !seatByTest) return;
    const SingleDefenderModel& row = config.GetLevelRow(record.Level);
    GameObject& made = board.host.Scenes().Instantiate("Defenders/" + std::string(DefenderTypeName(record.Type)) +
                                                       "/Defender_" + std::to_string(row.Prefab));
    DefenderView& view = *made.GetComponent<DefenderView>();
    DefenderModel model = record;
    model.SetConfigModel(row);
    view.InitModel(model, false);
    placeholder->SetDefender(&view);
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

  // What the game's container keeps outlives the board's scene objects.
  FieldSettings settings;
  DefenderAnimationSettings animationSettings;
  ColorSettings colors;
  DefenderViewConfig config = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  FieldModel layout;
  RecordingRewarder rewarder;
  SwitchableStarsMultiplier stars;
  OpenTutorial tutorial;
  QuietSounds sounds;
  ScoreRecord score;
  FakeFreeze freeze;
  FakeBossFight bossFight;
  FakeModifiers modifiers;
  AttackersSpawnerConfig spawnerCfg;
  ScriptedBoardRandom random;
  AttackersSpawnerFactory spawners{spawnerCfg, config, random};
  BoardHostFixture board;
  StepCoroutines coroutines{board.host.Routines()};
  Injector injector;
  EnemyFactory factory;
  FieldLogicComponent field;
  CommandBinder binder{injector};
  Lifetime listening;
  SerializedGameField snapshot;
  struct GunValues {
    int slot;
    std::int64_t damage;
    int shots;
  };
  std::vector<GunValues> guns;
  std::vector<std::string> events;
  std::vector<EnemyMoveEndModel> ends;
  int updates = 0;
  int moveStartedAt = -1;
  /// Off when the real defender load command is bound.
  bool seatByTest = true;

 private:
  template <typename S>
  void Single() {
    injector.Bind<S>().ToSingle();
  }
};

}  // namespace mg::test
