#include "app/GameInstaller.h"

#include "app/standins/AdsDisabled.h"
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
#include "core/contracts/AdSignals.h"
#include "core/contracts/BuyMoreCurrency.h"
#include "core/contracts/IBossFightEvents.h"
#include "core/contracts/InterstitialAchievementsConfig.h"
#include "core/contracts/IBossFightProvider.h"
#include "core/contracts/IBossMoveProvider.h"
#include "core/contracts/IFreezeAbility.h"
#include "core/contracts/IGameModifiersProvider.h"
#include "core/contracts/ILevelAnalytic.h"
#include "core/contracts/IScoreManager.h"
#include "core/contracts/IStarsMultiplier.h"
#include "core/contracts/ITutorialManager.h"
#include "core/standins/FreezeAbility.h"
#include "core/standins/StarsMultiplier.h"
#include "core/standins/TutorialManager.h"
#include "modes/boss/BossFightProvider.h"
#include "modes/connection/ConnectionCheckProvider.h"
#include "modes/endless/EndlessModeManager.h"
#include "modes/endless/EndlessModeSaveManager.h"
#include "modes/endless/GoalSettings.h"
#include "modes/headstart/HeadStart.h"
#include "modes/session/GameManager.h"
#include "modes/session/GameModeSelector.h"
#include "modes/session/RegisterModeSaves.h"
#include "modes/stages/DefenderUnlockRequirements.h"
#include "modes/stages/EndlessModeConfig.h"
#include "modes/stages/EndlessModeFeatureUnlocker.h"
#include "modes/stages/EndlessModeParameters.h"
#include "modes/stages/LevelModel.h"
#include "modes/stages/LevelSettings.h"
#include "modes/timer/LevelTimerProvider.h"
#include "modes/timer/LevelTimerSave.h"
#include "platform/di/Injector.h"
#include "services/saves/SaveInjector.h"
#include "platform/signals/CommandBinder.h"
#include "ui/ads/ShowCheckConnectionWindowCommand.h"
#include "ui/commands/OpenWindowCommand.h"
#include "ui/daily/OpenRestartDailyChallengeWindowCommand.h"
#include "ui/endgame/RestartEndlessModeWindowOpenCommand.h"
#include "ui/endgame/ShowLastChanceWindowCommand.h"
#include "ui/hints/ShowPlaceHintCommand.h"
#include "ui/hud/OpenEndlessModeHUDWindowCommand.h"
#include "ui/hud/OpenLevelHUDWindowCommand.h"
#include "ui/menus/OpenStartGameWindowCommand.h"
#include "ui/rewards/GiveHeadstartIfAvailable.h"
#include "ui/rewards/OpenBossDefeatedWindowCommand.h"
#include "ui/rewards/OpenGoalCompletedWindowCommand.h"
#include "ui/shop/GemsShopWindow.h"
#include "ui/shop/OpenNotVerifiedIAPWindowCommand.h"
#include "ui/tutorial/OpenTutorialWindowCommand.h"

namespace mg {

namespace {

template <typename... S>
void BindSignals(Injector& binder) {
  (binder.Bind<S>().ToSingle(), ...);
}

// What the ads module binds, for a build without it: ads off, and ad signals nobody raises.
// Weak, so the ads module's own bindings take their place whichever installs first.
template <typename... S>
void BindWeakSignals(Injector& binder) {
  ((binder.IsBound<S>() ? void() : binder.Bind<S>().Weak().ToSingle()), ...);
}
void BindAdsStandIns(Injector& binder) {
  if (!binder.IsBound<IAdDisabler>()) binder.Bind<IAdDisabler>().Weak().ToSingle<standin::AdsDisabled>();
  BindWeakSignals<RewardedAdStarted, InterstitialAdStarted, RewardedAdWatched, InterstitialAdWatched>(binder);
}

}  // namespace

void GameInstaller::Installer::Prepare() {
  // The game manager and the Endless save first, then the level timer; the Daily-challenge
  // save, the double-gems perk, the offers and the ability tutorial come with their modules.
  GameManager->Prepare();
  EndlessModeSave->Prepare();
  LevelTimer->Prepare();
  TrellgardSounds->PlayTheme();
  InterstitialAchievementProvider->Prepare();
}

void GameInstaller::InstallBindings() {
  Injector& binder = InjectionBinder();
  // The numbers are the rows of the game's binding table; a row whose module is not built
  // yet binds its stand-in or, where nothing needs one, is left as a comment.
  // 1
  binder.Bind<IGameManager, GameManager>().ToSingle<GameManager>();
  // 2
  binder.Bind<IEconomicManager>().ToSingle<EconomicManager>();
  // 3
  binder.Bind<IGameModeSelector, IGameModeInfo, IScoreManager, ILevelAnalytic, IGameModifiersProvider>()
      .ToSingle<GameModeSelector>();
  // 4
  binder.Bind<IEndlessModeInfo, IAdditionalAdDisabler, EndlessModeManager>().ToSingle<EndlessModeManager>();
  // 5
  binder.Bind<IEndlessModeSave, IAbilityDataSave, EndlessModeSaveManager>().ToSingle<EndlessModeSaveManager>();
  // 6
  binder.Bind<IEnemyField, IDefenderSpawnProvider, IDefenceField>().ToSingle<FieldLogicComponent>();
  // 7
  binder.Bind<IStarsMultiplier>().ToSingle<standin::StarsMultiplier>();
  // 8
  binder.Bind<IBossFightProvider, IBossMoveProvider, IBossFightEvents>().ToSingle<BossFightProvider>();
  // 9 OffersTriggersMediator; 10 the offers; 11 the reward effects: with their modules.
  // 12
  binder.Bind<mg::TrellgardSounds>().ToSingle();
  // 13
  binder.Bind<IConnectionCheck>().ToSingle<ConnectionCheckProvider>();
  BindAdsStandIns(binder);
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
  // 19 The settings holders, read once from their assets; TrophySettings comes with the
  // trophy room.
  binder.Bind<GoalSettings>().CrossContext().ToSingle();
  binder.Bind<LevelSettings>().CrossContext().ToSingle();
  binder.Bind<DefenderUnlockRequirements>().CrossContext().ToSingle();
  binder.Bind<EndlessModeParameters>().CrossContext().ToSingle();
  binder.Bind<EndlessModeFeatureUnlocker>().CrossContext().ToSingle();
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
  // 24 GameAnalyticEventsRouter: with its module.
  binder.Bind<InterstitialAchievementProvider>().ToSingle();
  // 25
  BindSignals<BlockDestroyed>(binder);
  // 26
  binder.Bind<EnemyFactory>().ToSingle();
  // 27
  binder.Bind<IHeadStart, IHeadStartAvailabilityProvider>().ToSingle<HeadStart>();
  // 28 IDailyChallengeSave; 29 IDailyChallengeCalendar; 30 the Daily challenge; 31 FPSCounter:
  // with their modules.
  // 32
  BindSignals<FPSCounterSignal>(binder);
  // 33
  binder.Bind<ILevelTimer, LevelTimerProvider>().ToSingle<LevelTimerProvider>();

  // What the game session and the Endless mode send that the run's screens, the head start
  // and the ads module will listen to (and may bind themselves).
  BindWeakSignals<OpenEndlessModeHUD, OpenDailyChallengeHUD, OpenDailyChallengeIntroWindow,
                  OpenDailyChallengeCalendar, StartFirstDailyChallengeSignal>(binder);

  BindCommands();
  // The level and stage configurations are filled at start-up and never read; the older
  // reward-record name, the other configuration objects and save records come with the
  // modules that own them. The record types are process-wide: a second context in one process
  // (a restart in a test) finds them registered.
  RegisterObjectToConfigure<GameConfig>();
  RegisterObjectToConfigure<EndlessModeConfig>();
  // What the in-play achievement rewards read of the interstitial keys.
  RegisterObjectToConfigure<InterstitialAchievementsConfig>();
  RegisterModeSaves();
  // The record types are process-wide: a second context in one process (a restart in a test)
  // finds the play-time record registered.
  static const bool registered = (SaveInjector::Register<LevelTimerSave>(), true);
  (void)registered;
}

void GameInstaller::BindCommands() {
  mg::CommandBinder& binder = CommandBinder();
  // 9, 18, 22, 25: the turn.
  BindTurnCommands(binder);
  // 10, 12, 13, 14, 17: the player's moves, each merge, move and swap behind the tutorial's check.
  BindDefenderCommands(binder);
  // 1
  binder.Bind<ShowCheckConnectionWindow>().To<ShowCheckConnectionWindowCommand>();
  // 7
  binder.Bind<GoalCompleted>().To<OpenGoalCompletedWindowCommand>();
  // 8: nothing raises it; the level mode's HUD is carried for when levels are played.
  binder.Bind<OpenLevelHUD>().To<OpenLevelHUDWindowCommand>();
  // 11: whichever currency the player lacks, the gems shop opens.
  binder.Bind<BuyMoreCurrency>().To<OpenWindowCommand<GemsShopWindow>>();
  // 15
  binder.Bind<RestartEndlessModeWindowShow>().To<RestartEndlessModeWindowOpenCommand>();
  // 16
  binder.Bind<RestartDailyChallengeWindowShow>().To<OpenRestartDailyChallengeWindowCommand>();
  // 19
  binder.Bind<OpenStartGameWindow>().To<OpenStartGameWindowCommand>();
  // 20
  binder.Bind<ShowTutorialSignal>().To<OpenTutorialWindowCommand>();
  // 21
  binder.Bind<ShowLastChanceWindow>().To<ShowLastChanceWindowCommand>();
  // 23
  binder.Bind<OpenEndlessModeHUD>().To<OpenEndlessModeHUDWindowCommand>();
  // 26
  binder.Bind<RequestHeadstart>().To<GiveHeadstartIfAvailable>();
  // 27
  binder.Bind<OpenBossDefeatedWindow>().To<OpenBossDefeatedWindowCommand>();
  // 28
  binder.Bind<NotVerifiedIAPSignall>().To<OpenNotVerifiedIAPWindowCommand>();
  // 29
  binder.Bind<ShowPlaceHintSignal>().To<ShowPlaceHintCommand>();
  // The Daily challenge's rows (2-6, 24) come with it; until then their signals open nothing.
}

}  // namespace mg
