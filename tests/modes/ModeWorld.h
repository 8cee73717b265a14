/*
 * Builds the modes in one injector and lets a test play them turn by turn. The test dispatches the
 * board's signals through ModeWorld's helpers; the session and Endless objects answer by calling
 * the fakes or sending signals of their own, and both routes append to the same vector of strings,
 * so their relative order can be checked. The fakes hold a reference to that vector and keep their
 * state in public fields for the test to set or read. Bindings have to be in place before the
 * managers are resolved, and the managers are prepared before they are started.
 */
#pragma once
// The modes on a scripted board: fakes for the enemy field, the grid, the spawn slot, the boss
// fight, the freeze, the play-time tracker, the connection check, the analytics router and
// the ads, with the real game session, mode selector, Endless save and Endless mode bound as
// the game binds them. Everything the modes do to the board and every signal they send lands
// in one ordered log.
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/field/FieldSettings.h"
#include "board/field/IDefenceField.h"
#include "board/field/IDefenderSpawnProvider.h"
#include "board/field/IEnemyField.h"
#include "board/field/SerializedGameField.h"
#include "board/signals/GameSignals.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/InterstitialAdsConfiguration.h"
#include "core/logic/LogicSignals.h"
#include "core/standins/NoAds.h"
#include "modes/analytics/IGameAnalyticEventsRouter.h"
#include "modes/connection/IConnectionCheck.h"
#include "modes/endless/EndlessModeManager.h"
#include "modes/endless/EndlessModeSaveManager.h"
#include "modes/endless/GoalSettings.h"
#include "modes/endless/IFreezeTurns.h"
#include "modes/endless/RestartEndlessModeWindowOptions.h"
#include "modes/session/GameManager.h"
#include "modes/session/GameModeSelector.h"
#include "modes/timer/ILevelTimer.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/reflect/JsonReflect.h"
#include "services/economy/WalletSignals.h"
#include "services/saves/SaveSignals.h"

namespace mg::test {

using Log = std::vector<std::string>;

// Keeps the last built model and a block list that the test fills by hand. Building a level and
// loading enemies leave log entries; the other board commands do nothing.
class ScriptedEnemyField : public IEnemyField {
 public:
  explicit ScriptedEnemyField(Log& log) : log_(log) {}
  // Gives out the address of the list itself, so blocks a test adds are seen on the next read, and
  // changes made through the pointer show up in blocks.
  BlockList* Enemies() override { return &blocks; }
  const FieldModel& GetFieldModel() const override { return model; }
  void SetDangerZone(const std::vector<bool>&) override {}
  // The model is kept so that GetFieldModel reports the level built last; before the first build
  // it returns a default one.
  void BuildLevel(const FieldModel& fieldModel) override {
    model = fieldModel;
    log_.push_back("BuildLevel");
  }
  void LoadField() override {}
  // Only the size of Atts is recorded, and blocks stays as it was: a field with 5 entries logs
  // "LoadEnemies 5" yet puts no enemy on the board.
  void LoadEnemies(const SerializedGameField& field) override {
    log_.push_back(fmt::format("LoadEnemies {}", field.Atts.size()));
  }
  void DestroyBottomLine() override {}
  void HalveHitPoints(bool) override {}
  void SpawnEnemies(const BlockList&) override {}
  void BuildBossWay(const std::vector<glm::ivec2>&, const std::vector<BossMoveDirection>&) override {}
  void DestroyBossWay() override {}
  void SetStyle(const LevelStyle&) override {}
  void SpawnGemsReward(const BlockList&, glm::vec3) override {}
  // The callback is dropped and each subscriber gets the id 0, so code that waits for a field
  // build is not called back here.
  int AddOnBuildField(std::function<void()>) override { return 0; }
  void RemoveOnBuildField(int) override {}
  void SetIdleAnimation(bool) override {}

  BlockList blocks;
  FieldModel model;

 private:
  Log& log_;
};

// A grid without cells: the queries return empty lists, null or a zero position, whatever was
// filled in before.
class ScriptedGrid : public IDefenceField {
 public:
  explicit ScriptedGrid(Log& log) : log_(log) {}
  std::vector<DefenderPlaceholder*> GetAllPlaceholders() const override { return {}; }
  std::vector<DefenderView*> GetAllDefenders() const override { return {}; }
  DefenderPlaceholder* GetSpawnPlaceholder() const override { return nullptr; }
  glm::vec3 GetPlaceholderPosition(int) const override { return {}; }
  void LevelCompleteAnimation() override {}
  // The log gets the count alone; the models themselves are in filled, which each call replaces
  // rather than extends.
  void FillStartDefenders(const std::vector<DefenderModel>& defenders) override {
    log_.push_back(fmt::format("FillStartDefenders {}", defenders.size()));
    filled = defenders;
  }
  std::vector<DefenderModel> filled;

 private:
  Log& log_;
};

// Levels, keys and the counter are plain fields. A spawn does not raise the current level or use
// up keys, so a test that needs those to change sets them itself.
class ScriptedSpawnSlot : public IDefenderSpawnProvider {
 public:
  explicit ScriptedSpawnSlot(Log& log) : log_(log) {}
  void SpawnDefender(bool keepCount, bool unlocked, bool force) override {
    // A spawn asked to keep the count leaves the counter alone: starting at 2, keepCount false
    // gives 3 and keepCount true stays at 2.
    if (!keepCount) ++spawnCount;
    log_.push_back(fmt::format("SpawnDefender {} {} {}", keepCount, unlocked, force));
  }
  glm::vec3 GetSpawnPosition() const override { return {}; }
  const KeyList& KeyViewModels() const override { return keys; }
  int TotalKeysToOpen() const override { return totalKeys; }
  int SpawnCount() const override { return spawnCount; }
  // Logs even when the value does not change, so restoring a counter from a save can be placed in
  // the order of events.
  void SetSpawnCount(int value) override {
    spawnCount = value;
    log_.push_back(fmt::format("SpawnCount {}", value));
  }
  int CurrentSpawnLevel() const override { return currentLevel; }
  bool SpawnUnlocked() const override { return false; }
  bool SpawnActualUnlocked() const override { return false; }
  int StartSpawnLevel() const override { return startLevel; }
  void SetStartSpawnLevel(int value) override {
    startLevel = value;
    log_.push_back(fmt::format("StartSpawnLevel {}", value));
  }
  // Records the request without touching keys, so the slot does not fill up towards totalKeys on
  // its own.
  void AddOneKey(bool force) override { log_.push_back(fmt::format("AddOneKey {}", force)); }
  float KeyFlyAnimationDuration() const override { return 0; }

  KeyList keys;
  int totalKeys = 3;
  int spawnCount = 0;
  int startLevel = 1;
  int currentLevel = 1;

 private:
  Log& log_;
};

class ScriptedBossFight : public IBossFightProvider {
 public:
  explicit ScriptedBossFight(Log& log) : log_(log) {}
  int BossFightWave() const override { return wave; }
  void SetBossFightWave(int value) override { wave = value; }
  int RewindActions() const override { return rewindActions; }
  void SetRewindActions(int value) override { rewindActions = value; }
  bool Active() const override { return active; }
  Handle<BlockBaseView> BossView() const override { return {}; }
  // Ignores its arguments and leaves wave alone; the wave number comes in separately through
  // SetBossFightWave.
  void Activate(Handle<BlockBaseView>, bool, int) override { active = true; }
  // The entry is written only if a fight was on, so ending a fight that is not running leaves no
  // trace in the log. The wave drops to 0 in both cases.
  void ForceDeactivate() override {
    if (active) log_.push_back("boss ended");
    active = false;
    wave = 0;
  }
  // Null is accepted and logged as "boss Load none". Loading changes neither active nor wave, so a
  // test that wants a running fight after a load sets them itself.
  void Load(const BossFightSave* save) override {
    log_.push_back(save ? fmt::format("boss Load {}", save->BossFightWave) : "boss Load none");
  }
  BossFightSave GetSave(bool empty) const override {
    BossFightSave save;
    // An empty save is a default-constructed one, even while a fight is running.
    if (empty) return save;
    save.BossFightWave = wave;
    // The way has at least four steps: wave 0 or 2 gives 4 moves down, wave 6 gives 6. The lower
    // bound also keeps a negative wave from becoming a huge size.
    save.Way = std::vector<BossMoveDirection>(std::size_t(std::max(wave, 4)), BossMoveDirection::Down);
    return save;
  }
  Signal<>& OnDefeated() override { return defeated; }

  bool active = false;
  int wave = 0;
  int rewindActions = 0;
  Signal<> defeated;

 private:
  Log& log_;
};

class ScriptedFreeze : public IFreezeTurns {
 public:
  explicit ScriptedFreeze(Log& log) : log_(log) {}
  int Turns() const override { return turns; }
  // Together with a test writing to turns, this is what changes the value; no countdown runs as
  // turns pass.
  void SetLoadedFreezing(int value) override {
    turns = value;
    log_.push_back(fmt::format("freeze {}", value));
  }
  int turns = 0;

 private:
  Log& log_;
};

// Time stands still here: each reading is zero, and the log shows when the timer was reset, paused
// or resumed.
class ScriptedTimer : public ILevelTimer {
 public:
  explicit ScriptedTimer(Log& log) : log_(log) {}
  float TotalTime() const override { return 0; }
  float PlayTime() const override { return 0; }
  float AdTime() const override { return 0; }
  UtcTime FirstOpen() const override { return {}; }
  void Reset(float, float, float) override { log_.push_back("timer Reset"); }
  void Pause() override { log_.push_back("timer Pause"); }
  void SaveTimer() override {}
  void Unpause() override { log_.push_back("timer Unpause"); }

 private:
  Log& log_;
};

class ScriptedConnectionCheck : public IConnectionCheck {
 public:
  // Counted instead of logged, so a check does not shift the entries a test compares.
  void CheckConnection() override { ++checks; }
  // Ends without calling the callback, so the caller gets neither a true nor a false answer.
  Routine CheckConnectionRoutine(std::function<void(bool)>) override { co_return; }
  int CheckConnectionInWave() const override { return everyWaves; }
  int everyWaves = 10;
  int checks = 0;
};

class RecordingRouter : public IGameAnalyticEventsRouter {
 public:
  explicit RecordingRouter(Log& log) : log_(log) {}
  void EndlessModeStartHandler(bool wasLoaded, bool afterFail, bool restart) override {
    log_.push_back(fmt::format("analytics start {} {} {}", wasLoaded, afterFail, restart));
  }
  void EndlessModeFailHandler() override { log_.push_back("analytics GameOver"); }
  // Moves go to a list of their own and stay out of the shared log, which would otherwise gain an
  // entry for each of them.
  void OnPlayerMove(const std::string& type) override { moves.push_back(type); }
  std::vector<std::string> moves;

 private:
  Log& log_;
};

/// Interstitials that end at once, or when the test says so.
class ScriptedAds : public standin::NoAds {
 public:
  explicit ScriptedAds(Log& log) : log_(log) {}
  Task<AdWatchResult> ShowInterstitialAd(std::string placement) override {
    log_.push_back("interstitial " + placement);
    // Without hold the task is already complete when it is returned, so the caller has its
    // NotAvailable result right away.
    if (!hold) return Task<AdWatchResult>::FromResult(AdWatchResult::NotAvailable);
    // The task stays open until the test completes it through pending. A second held ad replaces
    // the first source, so finish one before the next is asked for.
    pending.emplace();
    return pending->GetTask();
  }
  void ShowBanner() override { log_.push_back("ShowBanner"); }
  void HideBanner() override { log_.push_back("HideBanner"); }
  bool hold = false;
  std::optional<TaskCompletionSource<AdWatchResult>> pending;

 private:
  Log& log_;
};

// Owns the fakes, the injector and the resolved managers, and serves as the lifetime that its own
// listeners are tied to.
class ModeWorld : public LifetimeOwner {
 public:
  ModeWorld() {
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<LogicComponentStarted>().ToSingle();
    injector.Bind<SaveRequested>().ToSingle();
    injector.Bind<AccountValueChanged>().ToSingle();
    injector.Bind<FieldSettings>().ToValue(fieldSettings);
    injector.Bind<IEnemyField>().ToValue(enemies);
    injector.Bind<IDefenceField>().ToValue(grid);
    injector.Bind<IDefenderSpawnProvider>().ToValue(spawn);
    injector.Bind<IBossFightProvider>().ToValue(boss);
    injector.Bind<IFreezeTurns>().ToValue(freeze);
    injector.Bind<ILevelTimer>().ToValue(timer);
    injector.Bind<IConnectionCheck>().ToValue(connection);
    injector.Bind<IGameAnalyticEventsRouter>().ToValue(router);
    injector.Bind<IAdvertiser>().ToValue(ads);
    injector.Bind<BannerConfig>().ToValue(banner);
    injector.Bind<InterstitialAdsConfiguration>().ToValue(adConfig);
    injector.Bind<GoalSettings>().ToValue(goals);
    BindSignals();
    // One object answers to all the types listed, so code asking for IEndlessModeSave works on the
    // same record that a test reads through save. The bindings below follow the same pattern.
    injector.Bind<EndlessModeSaveManager, IEndlessModeSave, IAbilityDataSave>().ToSingle<EndlessModeSaveManager>();
    injector.Bind<EndlessModeManager, IEndlessModeInfo, IAdditionalAdDisabler>().ToSingle<EndlessModeManager>();
    injector.Bind<GameModeSelector, IGameModeSelector, IGameModeInfo, IScoreManager, ILevelAnalytic,
                  IGameModifiersProvider>()
        .ToSingle<GameModeSelector>();
    injector.Bind<GameManager, IGameManager>().ToSingle<GameManager>();
    save = injector.Get<EndlessModeSaveManager>();
    endless = injector.Get<EndlessModeManager>();
    selector = injector.Get<GameModeSelector>();
    manager = injector.Get<GameManager>();
    // In both phases the save goes ahead of the manager, so the session is prepared and started on
    // a record that has been through the same step.
    save->PrepareInitial();
    manager->PrepareInitial();
    // Neither start is awaited; a part that suspends would finish after the constructor has
    // returned.
    Forget(save->Start());
    Forget(manager->Start());
    // Listeners go on last, so signals sent during start-up are missing from the log, while calls
    // the fakes received by then are already in it. Clear the log first when a test compares it as
    // a whole.
    Record();
  }

  /// Logs every signal the modes send, by name.
  void Record() {
    Listen<ClearLevelSignal>("ClearLevel");
    Listen<FireStartSignal>("FireStart");
    Listen<ShowLastChanceWindow>("ShowLastChanceWindow");
    Listen<MakeRewindSignal>("MakeRewind");
    Listen<LevelFailed>("LevelFailed");
    Listen<RequestHeadstart>("RequestHeadstart");
    Listen<OpenEndlessModeHUD>("OpenEndlessModeHUD");
    Listen<GameEnded>("GameEnded");
    Listen<OpenStartGameWindow>("OpenStartGameWindow");
    // Signals with a payload need a handler of their own, since Named::On takes no arguments. The
    // payload becomes part of the entry, as in "drag true".
    injector.Get<SetDragEnabledSignal>()->AddListener(*this, *this, [](ModeWorld& w, const bool& on) {
      w.log.push_back(fmt::format("drag {}", on));
    });
    injector.Get<EnemySpawnSignal>()->AddListener(*this, *this, [](ModeWorld& w, const EnemySpawnInstructions& i) {
      w.log.push_back(fmt::format("spawn {}", i.wave));
    });
    injector.Get<GoalCompleted>()->AddListener(*this, *this, [](ModeWorld& w, const int& score, const std::shared_ptr<Sprite>&, const std::shared_ptr<GoalStep>&) {
          w.log.push_back(fmt::format("GoalCompleted {}", score));
        });
    injector.Get<GoalChanged>()->AddListener(*this, *this, [](ModeWorld& w, const int& score, const std::shared_ptr<Sprite>&) {
      w.log.push_back(fmt::format("GoalChanged {}", score));
    });
    injector.Get<RestartEndlessModeWindowShow>()->AddListener(*this, *this, [](ModeWorld& w, const std::shared_ptr<RestartEndlessModeWindowOptions>& options) {
          w.log.push_back("GameOverWindow");
          // Copied out of the shared pointer so a test can look at the options later. They are
          // dereferenced unchecked, so the sender has to pass a real object.
          w.gameOver = *options;
        });
    injector.Get<OpenDailyChallengeCalendar>()->AddListener(*this, *this, [](ModeWorld& w, const int& day) {
      w.log.push_back(fmt::format("OpenDailyChallengeCalendar {}", day));
    });
    // Requests are counted whatever their SaveType and kept out of the log, so the expected order
    // does not depend on how often the modes save.
    injector.Get<SaveRequested>()->AddListener(*this, *this, [](ModeWorld& w, const SaveType&) { ++w.saveRequests; });
  }

  // The board's side of a turn.
  void PlayerMoves() { injector.Get<PlayerEndMove>()->Dispatch(); }
  // Arrivals are announced before the move ends. EnemiesMoved(5) sends EnemiesComeModel{true, 5}
  // and then EnemyMoveEndModel{true, true}; with 0 only EnemyMoveEndModel{true, false} goes out.
  void EnemiesMoved(int came = 0) {
    if (came > 0) injector.Get<EnemiesComeSignal>()->Dispatch(EnemiesComeModel{true, came});
    injector.Get<EnemyMoveEnd>()->Dispatch(EnemyMoveEndModel{true, came > 0});
  }
  /// A whole ordinary turn.
  void Turn() {
    // No enemies arrive in such a turn; for one with arrivals, call PlayerMoves and then
    // EnemiesMoved with a count.
    PlayerMoves();
    EnemiesMoved();
  }
  void Decide(bool revive) { injector.Get<LastChanceDecisionSignal>()->Dispatch(revive); }
  /// The board's rewind ends as a turn with nothing moved.
  void RewindEnds() { injector.Get<EnemyMoveEnd>()->Dispatch(EnemyMoveEndModel{false, false}); }

  /// The stored form of the Endless record now.
  Json StoredEndless() { return WriteJson(save->Serialize()); }

  // Compares whole entries: "drag" is not found in a log that holds "drag true".
  bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
  /// Index of the first entry, or -1.
  int IndexOf(const std::string& entry) const {
    // Two indexes show which entry came first, but a missing one gives -1 and would pass as the
    // earliest, so check for that before comparing.
    auto found = std::find(log.begin(), log.end(), entry);
    return found == log.end() ? -1 : int(found - log.begin());
  }

  // Declared first so that it exists before the constructor starts the managers, and is destroyed
  // after the other members.
  MainThreadDispatcher dispatcher;
  // Has to stay above the fakes: they take a reference to it in their initializers and must not
  // outlive it.
  Log log;
  Injector injector;
  FieldSettings fieldSettings;
  ScriptedEnemyField enemies{log};
  ScriptedGrid grid{log};
  ScriptedSpawnSlot spawn{log};
  ScriptedBossFight boss{log};
  ScriptedFreeze freeze{log};
  ScriptedTimer timer{log};
  ScriptedConnectionCheck connection;
  RecordingRouter router{log};
  ScriptedAds ads{log};
  BannerConfig banner;
  InterstitialAdsConfiguration adConfig;
  GoalSettings goals;
  std::shared_ptr<EndlessModeSaveManager> save;
  std::shared_ptr<EndlessModeManager> endless;
  std::shared_ptr<GameModeSelector> selector;
  std::shared_ptr<GameManager> manager;
  // Empty until the game-over window is requested, which tells "not shown" apart from default
  // options. A later request overwrites it.
  std::optional<RestartEndlessModeWindowOptions> gameOver;
  int saveRequests = 0;

 private:
  // Ties a log name to the world, because a handler without arguments could not otherwise tell
  // which signal called it.
  struct Named {
    ModeWorld* world;
    std::string name;
    void On() { world->log.push_back(name); }
  };
  template <typename S>
  void Listen(const char* name) {
    // The entry is stored before the listener is added, because the listener is bound to the
    // stored object and not to a temporary.
    named_.push_back(Named{this, name});
    injector.Get<S>()->AddListener(*this, named_.back(), &Named::On);
  }
  // A signal needs a line here to be resolvable and a listener in Record to be logged.
  // OpenDailyChallengeHUD and LeaveGameSignal, for example, are bound without one, so they leave
  // no entry.
  void BindSignals() {
    Single<PlayerEndMove>();
    Single<EnemyMoveEnd>();
    Single<EnemiesComeSignal>();
    Single<LastChanceDecisionSignal>();
    Single<MakeSaveAfterAbilityUsed>();
    Single<ClearLevelSignal>();
    Single<FireStartSignal>();
    Single<SetDragEnabledSignal>();
    Single<EnemySpawnSignal>();
    Single<ShowLastChanceWindow>();
    Single<MakeRewindSignal>();
    Single<LevelFailed>();
    Single<RestartEndlessModeWindowShow>();
    Single<GoalCompleted>();
    Single<GoalChanged>();
    Single<RequestHeadstart>();
    Single<OpenEndlessModeHUD>();
    Single<OpenDailyChallengeHUD>();
    Single<OpenDailyChallengeIntroWindow>();
    Single<LeaveGameSignal>();
    Single<GameEnded>();
    Single<OpenStartGameWindow>();
    Single<OpenDailyChallengeCalendar>();
    Single<RewardedAdWatched>();
    Single<InterstitialAdWatched>();
  }
  // One instance per signal type is what joins the two sides: if the world and the modes got
  // different objects for S, a dispatch would miss its listeners.
  template <typename S>
  void Single() {
    injector.Bind<S>().ToSingle();
  }
  // A deque keeps references to its elements valid when more are pushed at the end. Listeners are
  // bound to these elements, so a container that moves them while growing would break the earlier
  // ones.
  std::deque<Named> named_;
};

}  // namespace mg::test
