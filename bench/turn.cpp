// A whole turn of a full board, headless on the stepped clock: 21 defenders on the defence
// grid fire until every bullet has ended, every block steps one row down (the front row
// comes through and is cleared), and a wave spawns on the top row, so the next turn finds the
// field full again. The turn's commands are bound as the game binds them, over the real enemy field
// view, block factory, wave generation and defenders from their templates.
//
// BM_Turn: the CPU of the whole turn, every update of its animation waits included, with
// counters: updates (the turn's updates) and dispatch_ms, the synchronous rules-and-views
// work of the turn's signals (the fire, the move's start, the spawn) outside the waits. BM_IdleUpdate: one update of the same board with no
// turn running, the floor the turn's updates compare with.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/BoardStandIns.h"
#include "board/blocks/BlockComponents.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/IDefenderSpawnProvider.h"
#include "board/blocks/WallHitObjectView.h"
#include "board/defenders/DefenderComponents.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/DefenderViewConfig.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IEnemyField.h"
#include "board/guns/GunBaseView.h"
#include "board/signals/GameSignals.h"
#include "board/sounds/TrellgardSounds.h"
#include "board/turn/BindTurnCommands.h"
#include "board/waves/AttackersSpawnerConfig.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "core/context/ICoroutineProvider.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "core/contracts/IFreezeAbility.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IScoreManager.h"
#include "core/contracts/IStarsMultiplier.h"
#include "core/sounds/ISounds.h"
#include "core/standins/GameModifiersProvider.h"
#include "core/standins/StarsMultiplier.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/random/RandomGenerator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/signals/CommandBinder.h"
#include "platform/time/TestClock.h"

namespace {

using namespace mg;

// CPU time of the process; the turn runs on this thread while the one worker is idle.
double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// What the running mode and the services would be.
class TurnEnemyField : public IEnemyField {
 public:
  explicit TurnEnemyField(EnemyFieldView& view) : view_(view) {}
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

class TurnDefenceField : public IDefenceField {
 public:
  std::vector<Handle<DefenderView>> defenders;
  std::vector<DefenderPlaceholder*> GetAllPlaceholders() const override { return {}; }
  DefenderPlaceholder* GetSpawnPlaceholder() const override { return nullptr; }
  std::vector<DefenderView*> GetAllDefenders() const override {
    std::vector<DefenderView*> live;
    for (const auto& handle : defenders)
      if (DefenderView* view = handle.Get()) live.push_back(view);
    return live;
  }
  glm::vec3 GetPlaceholderPosition(int) const override { return {}; }
  void LevelCompleteAnimation() override {}
  void FillStartDefenders(const std::vector<DefenderModel>&) override {}
};

class TurnScore : public IScoreManager {
 public:
  void OnBlockReceiveDamage(const DamageReceivedData&) override {}
};
class TurnSounds final : public ISounds {
 public:
  bool MusicEnabled() const override { return false; }
  void MusicEnabled(bool) override {}
  void PlayTheme(const AudioClip&) override {}
  SoundHandle PlaySound(const AudioClip&, float, float) override { return 1; }
  void Mute() override {}
  void Unmute() override {}
};
class NoFreeze : public IFreezeAbility {
 public:
  bool IsFreezing() const override { return false; }
  void NextTurn() override {}
  bool UnfreezeIfNoEnemies() override { return false; }
};
class NoBossFight : public IBossMoveProvider, public IBossFightProvider {
 public:
  Handle<BlockBaseView> BossView() const override { return {}; }
  glm::ivec2 GetCurrentMove() override { return {0, -1}; }
  glm::ivec2 GetRewindMove(int) override { return {0, 1}; }
  void Activate(Handle<BlockBaseView> bossView, bool, int) override { boss = bossView; }
  Signal<>& OnDefeated() override { return defeated; }
  const std::vector<glm::ivec2>& Waypoints() const override { return waypoints; }
  int BossFightWave() const override { return 0; }
  void SetBossFightWave(int) override {}
  int RewindActions() const override { return 0; }
  void SetRewindActions(int) override {}
  bool Active() const override { return false; }
  void ForceDeactivate() override {}
  void Load(const BossFightSave*) override {}
  BossFightSave GetSave(bool) const override { return {}; }
  Handle<BlockBaseView> boss;
  std::vector<glm::ivec2> waypoints;
  Signal<> defeated;
};
class HostRoutines : public ICoroutineProvider {
 public:
  explicit HostRoutines(RoutineRunner& routines) : routines_(routines) {}
  RoutineHandle StartCoroutine(Routine routine) override { return routines_.Start(LifetimeWatch::Forever(), std::move(routine)); }
  RoutineHandle StartCoroutine(LifetimeWatch owner, Routine routine) override {
    return routines_.Start(std::move(owner), std::move(routine));
  }
  UpdateActionId PerformOnUpdate(std::function<void()>) override { return {}; }
  UpdateActionId PerformOnLateUpdate(std::function<void()>) override { return {}; }
  void StopAction(UpdateActionId) override {}

 private:
  RoutineRunner& routines_;
};

class FullTurnBoard {
 public:

  FullTurnBoard() {
    RegisterBlockComponents();
    RegisterDefenderComponents();
    SceneManager& scenes = host.Scenes();
    settings.Load(host.GetResources());
    colors.Load(host.GetResources());
    layout = settings.GetFieldByName("Default");
    scenes.CreateGameObject("Sounds").AddComponent<TrellgardSoundView>();
    injector.Bind<SceneManager>().ToValue(scenes);
    injector.Bind<Resources>().ToValue(host.GetResources());
    injector.Bind<IClock>().ToValue(clock);
    injector.Bind<ICoroutineProvider>().ToValue(coroutines);
    injector.Bind<TweenEngine>().ToValue(host.Tweens());
    injector.Bind<FieldSettings>().ToValue(settings);
    injector.Bind<ColorSettings>().ToValue(colors);
    injector.Bind<IRewarder>().ToValue(rewards);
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
    injector.Bind<AttackersSpawnerFactory>().ToValue(spawners);
    injector.Bind<EnemyMoveEnd>().ToSingle();
    injector.Bind<EnemiesComeSignal>().ToSingle();
    injector.Bind<SetEnemyOnFieldSignal>().ToSingle();
    injector.Bind<FireStartSignal>().ToSingle();
    injector.Bind<EnemyMoveStart>().ToSingle();
    injector.Bind<EnemySpawnSignal>().ToSingle();
    injector.Bind<DefenderDraggingTargetSignal>().ToSingle();
    injector.Bind<DefenderEndDrag>().ToSingle();
    injector.Bind<LastChanceDecisionSignal>().ToSingle();
    injector.Inject(factory);

    GameObject& wall = scenes.CreateGameObject("Wall", &fieldView.transform());
    wall.AddComponent<BoxCollider>().size = {30, 3, 0.4f};
    wall.AddComponent<WallHitObjectView>();
    fieldView.wall = Handle<GameObject>(wall);
    injector.Inject(fieldView);
    fieldView.Start();
    fieldView.BuildLevel(layout);

    // A listener added before the commands runs before them, one added after runs after.
    injector.Get<FireStartSignal>()->AddListener(listening, *this, &FullTurnBoard::Begin);
    injector.Get<EnemyMoveStart>()->AddListener(listening, *this, &FullTurnBoard::Begin);
    BindTurnCommands(binder);
    injector.Get<FireStartSignal>()->AddListener(listening, *this, &FullTurnBoard::End);
    injector.Get<EnemyMoveStart>()->AddListener(listening, *this, &FullTurnBoard::End);
    injector.Get<EnemyMoveEnd>()->AddListener(listening, *this, &FullTurnBoard::OnMoveEnd);

    // The full grid: every family, levels rising along the row.
    const DefenderModel::DefenderType families[] = {DefenderModel::DefenderType::Simple, DefenderModel::DefenderType::Triple,
                                                    DefenderModel::DefenderType::Cumulative};
    const auto cells = layout.GetDefenderCellPositions();
    for (int row = 0; row < layout.DefenseRows(); ++row)
      for (int column = 0; column < layout.Width(); ++column) {
        const DefenderModel::DefenderType type = families[row % 3];
        GameObject& object = scenes.Instantiate("Defenders/" + std::string(DefenderTypeName(type)) + "/Defender_1");
        object.transform().SetPosition(cells[std::size_t(column)][std::size_t(row)]);
        DefenderView& view = *object.GetComponent<DefenderView>();
        view.InitModel(DefenderModel(type, 1, false), false);
        view.guns.front()->SetDamage(1 + column, 2);
        defence.defenders.emplace_back(&view);
      }
    // The full field; blocks strong enough that the front row stands through many turns.
    for (int row = 0; row < layout.EnemyRows(); ++row)
      for (int column = 0; column < layout.Width(); ++column) {
        const glm::ivec2 cell{column, row};
        const std::int64_t hp = 100000 + 1000 * (column + row);
        BlockView& block = *factory.LoadBlock(hp, hp, cell);
        block.transform().SetParent(&fieldView.transform(), false);
        block.transform().SetLocalPosition(fieldView.CellLocalPosition(cell) + glm::vec3(0, 0.5f, 0));
        block.CellPosition = cell;
        block.SetStartCellPosition();
        fieldView.AddBlocks({Handle<BlockBaseView>(&block)});
      }
    Update();
  }
  ~FullTurnBoard() { host.DestroyScenes(); }

  void Update() {
    clock.Advance(1.0 / 60.0);
    host.RunFrame();
  }

  /// One whole turn; the updates it took.
  int Turn(benchmark::State* state = nullptr) {
    ended = false;
    int updates = 0;
    injector.Get<FireStartSignal>()->Dispatch();
    while ((!ended || binder.HeldRunCount() > 0) && updates < 60 * 30) {
      Update();
      ++updates;
    }
    // What came through leaves, as the last chance clears it, so every turn finds the same board.
    const IEnemyField::BlockList listed = fieldView.Blocks();
    for (const auto& handle : listed)
      if (BlockBaseView* block = handle.Get(); block != nullptr && block->CellPosition.y < 0) {
        fieldView.RemoveBlock(handle);
        Destroy(&block->gameObject());
      }
    EnemySpawnInstructions instructions;
    instructions.fieldModel = &fieldView.Model();
    instructions.wave = ++wave;
    Timed([&] { injector.Get<EnemySpawnSignal>()->Dispatch(instructions); });
    // The early waves are sparse; the rest of the top row is filled the same way, untimed,
    // so that every turn is one of a full board.
    if (state != nullptr) state->PauseTiming();
    TopUp();
    if (state != nullptr) state->ResumeTiming();
    return updates;
  }

  /// Blocks on the empty cells of the top row, dropped in as a wave is.
  void TopUp() {
    const int top = layout.EnemyRows() - 1;
    IEnemyField::BlockList row(std::size_t(layout.Width()));
    for (const auto& handle : fieldView.Blocks())
      if (const BlockBaseView* block = handle.Get(); block != nullptr && block->CellPosition.y == top)
        row[std::size_t(block->CellPosition.x)] = handle;
    IEnemyField::BlockList added(row.size());
    for (int column = 0; column < layout.Width(); ++column)
      if (!row[std::size_t(column)].Valid()) {
        const std::int64_t hp = 100000 + 1000 * column;
        added[std::size_t(column)] = factory.LoadBlock(hp, hp, {column, top});
      }
    fieldView.SpawnEnemies(added);
  }

  template <typename F>
  void Timed(F&& work) {
    const double start = CpuSeconds();
    work();
    dispatchSeconds += CpuSeconds() - start;
  }

  TestClock clock;
  Host host{bench::BoardHostOptions(clock), std::make_unique<SdlHostBackend>()};
  Scene& scene = host.Scenes().CreateScene("Board");
  FieldSettings settings;
  ColorSettings colors;
  FieldModel layout;
  Injector injector;
  HostRoutines coroutines{host.Routines()};
  bench::NoRewards rewards;
  standin::StarsMultiplier stars;
  bench::StillSpawnSlot slot;
  TurnSounds sounds;
  TurnScore score;
  TurnDefenceField defence;
  EnemyFieldView& fieldView = host.Scenes().CreateGameObject("EnemyField").AddComponent<EnemyFieldView>();
  TurnEnemyField enemies{fieldView};
  NoFreeze freeze;
  NoBossFight bossFight;
  standin::GameModifiersProvider modifiers;
  EnemyFactory factory;
  AttackersSpawnerConfig spawnerConfig = AttackersSpawnerConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  DefenderViewConfig viewConfig = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  RandomGenerator random{7};
  AttackersSpawnerFactory spawners{spawnerConfig, viewConfig, random};
  CommandBinder binder{injector};
  Lifetime listening;
  bool ended = false;
  int wave = 0;
  double dispatchSeconds = 0;
  double started = 0;

 private:
  void Begin() { started = CpuSeconds(); }
  void End() { dispatchSeconds += CpuSeconds() - started; }
  void OnMoveEnd(const EnemyMoveEndModel&) { ended = true; }
};

void BM_Turn(benchmark::State& state) {
  FullTurnBoard board;
  board.Turn();  // warm: the first volley builds the guns' bullets
  board.dispatchSeconds = 0;
  int64_t updates = 0, turns = 0;
  for (auto _ : state) {
    updates += board.Turn(&state);
    ++turns;
  }
  state.counters["updates"] = double(updates) / double(turns);
  state.counters["dispatch_ms"] = board.dispatchSeconds * 1e3 / double(turns);
  state.counters["blocks"] = double(board.fieldView.Blocks().size());
}
BENCHMARK(BM_Turn)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_IdleUpdate(benchmark::State& state) {
  FullTurnBoard board;
  board.Turn();
  for (auto _ : state) board.Update();
  state.counters["blocks"] = double(board.fieldView.Blocks().size());
}
BENCHMARK(BM_IdleUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
