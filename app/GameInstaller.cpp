#include "app/GameInstaller.h"

#include "app/standins/EndlessRun.h"
#include "app/standins/GameManager.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/EnemyFactory.h"
#include "board/defenders/DefenderAnimationSettings.h"
#include "board/economy/EconomicManager.h"
#include "board/field/EnemyFieldView.h"
#include "board/field/FieldLogicComponent.h"
#include "board/field/FieldSettings.h"
#include "board/moves/BindDefenderCommands.h"
#include "board/signals/GameSignals.h"
#include "board/styles/LevelStyleConfig.h"
#include "board/turn/BindTurnCommands.h"
#include "board/waves/AttackersSpawnerFactory.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "core/contracts/IFreezeAbility.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/contracts/ILevelAnalytic.h"
#include "core/contracts/IScoreManager.h"
#include "core/contracts/IStarsMultiplier.h"
#include "core/contracts/ITutorialManager.h"
#include "core/standins/BossFightProvider.h"
#include "core/standins/FreezeAbility.h"
#include "core/standins/GameModifiersProvider.h"
#include "core/standins/StarsMultiplier.h"
#include "core/standins/TutorialManager.h"
#include "platform/di/Injector.h"
#include "platform/signals/CommandBinder.h"
#include "ui/hints/ShowPlaceHintCommand.h"

namespace mg {

namespace {

template <typename... S>
void BindSignals(Injector& binder) {
  (binder.Bind<S>().ToSingle(), ...);
}

}  // namespace

void GameInstaller::Installer::Prepare() {
  // The game manager, the Endless and Daily-challenge saves, the double-gems perk, the offers,
  // the level timer and the ability tutorial are prepared here, in that order, as their
  // modules come; none of them is built yet.
  TrellgardSounds->PlayTheme();
}

void GameInstaller::InstallBindings() {
  Injector& binder = InjectionBinder();
  // The numbers are the rows of the game's binding table; a row whose module is not built
  // yet binds its stand-in or, where nothing needs one, is left as a comment.
  // 1
  binder.Bind<IGameManager>().ToSingle<standin::GameManager>();
  // 2
  binder.Bind<IEconomicManager>().ToSingle<EconomicManager>();
  // 3 The mode selector serves the running mode; until the modes come the stand-in run does.
  binder.Bind<IScoreManager, ILevelAnalytic, IGameModeInfo, standin::EndlessRun>().ToSingle<standin::EndlessRun>();
  binder.Bind<IGameModifiersProvider>().ToSingle<standin::GameModifiersProvider>();
  // 4 IEndlessModeInfo, IAdditionalAdDisabler, EndlessModeManager; 5 IEndlessModeSave,
  // IAbilityDataSave: with the modes.
  // 6
  binder.Bind<IEnemyField, IDefenderSpawnProvider, IDefenceField>().ToSingle<FieldLogicComponent>();
  // 7
  binder.Bind<IStarsMultiplier>().ToSingle<standin::StarsMultiplier>();
  // 8
  binder.Bind<IBossFightProvider, IBossMoveProvider>().ToSingle<standin::BossFightProvider>();
  // 9 OffersTriggersMediator; 10 the offers; 11 the reward effects: with their modules.
  // 12
  binder.Bind<mg::TrellgardSounds>().ToSingle();
  // 13 IConnectionCheck: with the modes.
  // 14
  BindSignals<LevelFailed, LevelStarted, LeaveGameSignal, GameEnded, ScoreChanged, TutorialCheckpoint, BuildLevel,
              EnemyMoveStart, EnemyMoveEnd, EnemiesComeSignal>(binder);
  // 15 AbilityTutorial: with the tutorial.
  // 16
  BindSignals<PlayerEndMove, DefenderSwapWith, DefenderSell, DefenderMergeWith, DefenderMovedToCell,
              DefenderStartDrag, DefenderEndDrag, DefenderTap, DefenderTapEnd, DefenderDraggingTargetSignal>(binder);
  // 17
  binder.Bind<AttackersSpawnerFactory>().ToSingle();
  // 18
  BindSignals<FireCompletedSignal, FireStartSignal, DefenderLoadSignal, EnemySpawnSignal, SetEnemyOnFieldSignal,
              SetDragEnabledSignal, ClearLevelSignal, OpenStartGameWindow, OpenLevelHUD, ShowTutorialSignal,
              LastChanceDecisionSignal, ShowLastChanceWindow, SendPlayerActionAnalyticsEvent, EndlessModeFailed,
              RestartEndlessModeWindowShow, MakeRewindSignal, OfferShowedSignal, ShowOfferOnOutOfCoins,
              OfferViewClosed, TriggerStartGameOffers, RateUsWindowOpened, RatingSelected,
              MakeSaveAfterAbilityUsed>(binder);
  // 19 The settings holders, read once from their assets. GoalSettings, TrophySettings,
  // LevelSettings, DefenderUnlockRequirements, EndlessModeParameters and
  // EndlessModeFeatureUnlocker come with the modes and the trophy room.
  binder.Bind<ColorSettings>().CrossContext().ToSingle();
  binder.Bind<FieldSettings>().CrossContext().ToSingle();
  binder.Bind<DefenderAnimationSettings>().CrossContext().ToSingle();
  binder.Bind<LevelStyleConfig>().CrossContext().ToSingle();
  // 20
  binder.Bind<ITutorialManager>().ToSingle<standin::TutorialManager>();
  // 21
  BindSignals<ViewSelected, ViewDeselected, GoalChanged, GoalCompleted>(binder);
  // 22 The abilities: the freeze's turn counter is all the board asks of them.
  binder.Bind<IFreezeAbility>().ToSingle<standin::FreezeAbility>();
  // 23
  BindSignals<AbilityUsed>(binder);
  // 24 GameAnalyticEventsRouter, InterstitialAchievementProvider: with their modules.
  // 25
  BindSignals<BlockDestroyed>(binder);
  // 26
  binder.Bind<EnemyFactory>().ToSingle();
  // 27 IHeadStart; 28 IDailyChallengeSave; 29 IDailyChallengeCalendar; 30 the Daily challenge;
  // 31 FPSCounter; 32 FPSCounterSignal; 33 ILevelTimer: with the modes.
  BindSignals<FPSCounterSignal>(binder);

  BindCommands();
  // The older reward-record name, the six configuration objects (the spawner configuration
  // is scanned, which makes the same one object) and the seven save records come with the
  // modules that own them.
}

void GameInstaller::BindCommands() {
  mg::CommandBinder& binder = CommandBinder();
  // 9, 18, 22, 25: the turn.
  BindTurnCommands(binder);
  // 10, 12, 13, 14, 17: the player's moves, each merge, move and swap behind the tutorial's check.
  BindDefenderCommands(binder);
  // 29
  binder.Bind<ShowPlaceHintSignal>().To<ShowPlaceHintCommand>();
  // The windows' rows (1-8, 11, 15, 16, 19-21, 23, 24, 26-28) come with the run's screens,
  // the Daily challenge and the head start; until then their signals open nothing.
}

}  // namespace mg
