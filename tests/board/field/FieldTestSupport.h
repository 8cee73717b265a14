/*
 * Wires a field facade and its block factory into an injector and listens to the signals they
 * send. Build loads the board; after that a DefenderLoadSignal runs Seat, which puts a defender in
 * the slot, while saves and destroyed blocks are logged with the game time. SeatAt and Place put
 * defenders and blocks in position directly, and both need Build to have run. Bindings come before
 * the injections that use them, and the order of the members sets the order of destruction.
 */
#pragma once
// The whole board on a headless host: the facade loading the packaged "GameField" with the
// packaged settings, real block and defender templates, and small stand-ins for what the
// modes provide (the boss fight, the tutorial) and for the defender load command, which
// seats a defender of the record's level in the slot as the game's command does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/blocks/BlockView.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/KeyBlockView.h"
#include "board/defenders/DefenderAnimationSettings.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/DefenderViewConfig.h"
#include "board/field/DefenderSpawnView.h"
#include "board/field/DefenseFieldView.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/FieldComponents.h"
#include "board/field/FieldLogicComponent.h"
#include "board/field/FieldSettings.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IStarsMultiplier.h"
#include "core/contracts/ITutorialManager.h"
#include "platform/di/Injector.h"
#include "tests/board/BoardHostFixture.h"

namespace mg::test {

class RecordingBossFight : public IBossFightProvider {
 public:
  struct Call {
    Handle<BlockBaseView> boss;
    bool loaded;
    int waypoints;
  };
  std::vector<Call> calls;
  Signal<> defeated;
  void Activate(Handle<BlockBaseView> bossView, bool loaded, int waypointsCount) override {
    calls.push_back({bossView, loaded, waypointsCount});
  }
  Signal<>& OnDefeated() override { return defeated; }
  int BossFightWave() const override { return 0; }
  void SetBossFightWave(int) override {}
  int RewindActions() const override { return 0; }
  void SetRewindActions(int) override {}
  // Activity is derived from the record: true from the first Activate on, and ForceDeactivate does
  // not clear it.
  bool Active() const override { return !calls.empty(); }
  Handle<BlockBaseView> BossView() const override { return calls.empty() ? Handle<BlockBaseView>{} : calls.back().boss; }
  void ForceDeactivate() override {}
  void Load(const BossFightSave*) override {}
  BossFightSave GetSave(bool) const override { return {}; }
};

class ScriptedTutorial : public ITutorialManager {
 public:
  /// Refuses the moves it answers false for; accepts every move without one.
  std::function<bool(const DefenderPlaceholder*, const DefenderPlaceholder*)> accepts;
  // Setting accepts does two things: it filters the moves and also makes the tutorial count as not
  // yet passed.
  bool HasTutorialPassed() const override { return !accepts; }
  bool ValidateMove(Handle<DefenderPlaceholder> from, Handle<DefenderPlaceholder> to) const override {
    return !accepts || accepts(from.Get(), to.Get());
  }
};

class QuietRewarder : public IRewarder {
 public:
  int rewards = 0;
  void GiveReward(RewardOptions) override { ++rewards; }
};

class NoStarsMultiplier : public IStarsMultiplier {
 public:
  bool IsActive() const override { return false; }
};

class FieldFixture : public ::testing::Test {
 protected:
  FieldFixture() {
    // The constructor runs anew for each test, so this registration may be repeated in one process
    // and has to allow that.
    RegisterFieldComponents();
    settings.Load(*board.resources);
    animationSettings.Load(*board.resources);
    colors.Load(*board.resources);
    SceneManager& scenes = board.host.Scenes();
    injector.Bind<SceneManager>().ToValue(scenes);
    injector.Bind<Resources>().ToValue(*board.resources);
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<DefenderLoadSignal>().ToValue(load);
    injector.Bind<MakeSaveAfterAbilityUsed>().ToValue(saveAfterAbility);
    injector.Bind<ClearLevelSignal>().ToValue(clear);
    injector.Bind<DefenderTap>().ToValue(tap);
    injector.Bind<DefenderTapEnd>().ToValue(tapEnd);
    injector.Bind<DefenderEndDrag>().ToValue(endDrag);
    injector.Bind<DefenderDraggingTargetSignal>().ToValue(dragging);
    injector.Bind<LastChanceDecisionSignal>().ToValue(lastChance);
    injector.Bind<EnemyMoveEnd>().ToValue(moveEnd);
    injector.Bind<BlockDestroyed>().ToValue(destroyed);
    injector.Bind<FieldSettings>().ToValue(settings);
    injector.Bind<DefenderAnimationSettings>().ToValue(animationSettings);
    injector.Bind<ColorSettings>().ToValue(colors);
    injector.Bind<IBossFightProvider>().ToValue(bossFight);
    injector.Bind<ITutorialManager>().ToValue(tutorial);
    injector.Bind<IRewarder>().ToValue(rewarder);
    injector.Bind<IStarsMultiplier>().ToValue(stars);
    // One object is bound under three interfaces, so a change made through one is seen through the
    // others.
    injector.Bind<IEnemyField>().ToValue(field);
    injector.Bind<IDefenceField>().ToValue(field);
    injector.Bind<IDefenderSpawnProvider>().ToValue(field);
    // The factory takes its services from the bindings above and is then bound itself, so that it
    // is there when the field is injected; keep this order.
    injector.Inject(factory);
    injector.Bind<EnemyFactory>().ToValue(factory);
    injector.Inject(field);
    loading = load.Connect(*this, &FieldFixture::Seat);
    saving = saveAfterAbility.Connect(*this, &FieldFixture::OnSave);
    watching = destroyed.Connect(*this, &FieldFixture::OnDestroyed);
  }

  /// Builds the packaged default layout (loading the board) and lets the views start.
  void Build(const std::string& layout = "Default") {
    // An unknown layout name falls back to the first layout with a warning, so a misspelt one does
    // not fail here.
    field.BuildLevel(settings.GetFieldByName(layout));
    board.Frame();
  }

  /// What the defender load command does: a defender of the record's level in the slot.
  void Seat(const DefenderModel& record, const Handle<DefenderPlaceholder>& placeholder) {
    // Logged before the null check, so a request without a slot still shows up, as -99. The spawn
    // slot reports -1, which keeps the two cases apart.
    seated.push_back({record.Level, placeholder.Get() != nullptr ? placeholder->ActualIndex : -99});
    if (!placeholder) return;
    // The config row gives the prefab number, so type and level together choose the template.
    const SingleDefenderModel& row = config.GetLevelRow(record.Level);
    GameObject& made = board.host.Scenes().Instantiate("Defenders/" + std::string(DefenderTypeName(record.Type)) +
                                                       "/Defender_" + std::to_string(row.Prefab));
    DefenderView& view = *made.GetComponent<DefenderView>();
    // The record is const, so the config row is set on a copy.
    DefenderModel model = record;
    model.SetConfigModel(row);
    view.InitModel(model, config.Data.ShowDamage);
    placeholder->SetDefender(&view);
  }

  // Skips the load signal but still adds to seated. An index outside the slots throws from at().
  DefenderView& SeatAt(int index, int level, bool locked = false) {
    DefenderModel model(DefenderModel::DefenderType::Simple, level, locked);
    Seat(model, Handle<DefenderPlaceholder>(field.GetAllPlaceholders().at(std::size_t(index))));
    return *field.GetAllPlaceholders().at(std::size_t(index))->Defender();
  }

  /// A block of the factory put straight onto its cell, listed by the field.
  template <typename T>
  T& Place(Handle<T> block) {
    EnemyFieldView& enemies = *field.EnemyField();
    // The parent comes first because the next line sets a position local to it.
    block->transform().SetParent(enemies.Parent(), false);
    block->transform().SetLocalPosition(enemies.CellLocalPosition(block->CellPosition) + glm::vec3(0, 0.5f, 0));
    block->SetStartCellPosition();
    // Until it is listed here the block is not among the field's Enemies(), which the abilities
    // draw their targets from.
    enemies.AddBlocks({Handle<BlockBaseView>(block)});
    return *block;
  }

  void OnSave() { saves.push_back(board.clock.Time()); }
  void OnDestroyed(const Handle<BlockBaseView>& block) {
    // An empty handle is logged as cell (-99, -99), so the number of entries still matches the
    // number of signals.
    gone.push_back({board.clock.Time(), block ? block->CellPosition : glm::ivec2(-99)});
  }

  // What the game's container keeps outlives the board's scene objects.
  FieldSettings settings;
  DefenderAnimationSettings animationSettings;
  ColorSettings colors;
  // Reads through its own Resources because the board, with its resources, is declared further
  // down and does not exist yet.
  DefenderViewConfig config = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  DefenderLoadSignal load;
  MakeSaveAfterAbilityUsed saveAfterAbility;
  ClearLevelSignal clear;
  DefenderTap tap;
  DefenderTapEnd tapEnd;
  DefenderEndDrag endDrag;
  DefenderDraggingTargetSignal dragging;
  LastChanceDecisionSignal lastChance;
  EnemyMoveEnd moveEnd;
  BlockDestroyed destroyed;
  RecordingBossFight bossFight;
  ScriptedTutorial tutorial;
  QuietRewarder rewarder;
  NoStarsMultiplier stars;
  // Members are destroyed in reverse order: the field, factory and injector go before the board,
  // and the signals and settings after it.
  BoardHostFixture board;
  Injector injector;
  EnemyFactory factory;
  FieldLogicComponent field;
  struct Seated {
    int level;
    int slot;
  };
  std::vector<Seated> seated;
  std::vector<double> saves;
  struct Gone {
    double time;
    glm::ivec2 cell;
  };
  /// Every BlockDestroyed, with the game time and the block's cell.
  std::vector<Gone> gone;
  // Declared after the lists so that the connections are cut first and no late signal writes to a
  // destroyed list.
  ScopedConnection loading;
  ScopedConnection watching;
  ScopedConnection saving;
};

}  // namespace mg::test
