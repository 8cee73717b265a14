#pragma once
// Every signal the board, the modes and the windows hand the turn over with. Each
// is a class of its own so the container keeps one shared instance per signal.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/defenders/DefenderModel.h"
#include "board/signals/GamePayloads.h"
#include "platform/signals/Signal.h"

namespace mg {

// Records of the windows, goals, tutorial, analytics and offers, owned by those parts.
struct GoalStep;
struct Sprite;
struct DailyChallengeIntroWindowOptions;
struct BossDefeatedWindowOptions;
struct RestartEndlessModeWindowOptions;
struct RestartDailyChallengeWindowOptions;
struct DailyChallengeCompletedWindowOptions;
struct TutorialStep;
struct FPSData;
struct OfferData;
class IPlayerActionAnalyticsEvent;

// Runs and windows.
class LevelStarted : public Signal<LevelStartModel> {};
class GameEnded : public Signal<> {};
class LevelFailed : public Signal<> {};
class ScoreChanged : public Signal<int> {};
class OpenLevelHUD : public Signal<> {};
class GoalCompleted : public Signal<int, std::shared_ptr<Sprite>, std::shared_ptr<GoalStep>> {};
class GoalChanged : public Signal<int, std::shared_ptr<Sprite>> {};
class OpenEndlessModeHUD : public Signal<> {};
class OpenDailyChallengeHUD : public Signal<> {};
class OpenDailyChallengeIntroWindow : public Signal<std::shared_ptr<DailyChallengeIntroWindowOptions>> {};
class OpenBossDefeatedWindow : public Signal<std::shared_ptr<BossDefeatedWindowOptions>> {};

// The player's move.
class DefenderMovingToCell : public Signal<Handle<DefenderView>, Handle<DefenderPlaceholder>> {};
class DefenderMovedToCell : public Signal<DefenderSwapModel> {};
class DefenderSwapWith : public Signal<DefenderSwapModel> {};
class DefenderMergeWith : public Signal<DefenderMergeModel> {};
class DefenderSell : public Signal<DefenderSellModel> {};
class DefenderStartDrag : public Signal<Handle<DefenderView>> {};
class DefenderTap : public Signal<Handle<DefenderPlaceholder>> {};
class DefenderTapEnd : public Signal<> {};
class DefenderEndDrag : public Signal<> {};
/// The slot under the dragged defender, or an empty handle for none.
class DefenderDraggingTargetSignal : public Signal<Handle<DefenderPlaceholder>> {};
class SetDragEnabledSignal : public Signal<bool> {};
class ShowPlaceHintSignal : public Signal<> {};
class DefenderLoadSignal : public Signal<DefenderModel, Handle<DefenderPlaceholder>> {};
class PlayerEndMove : public Signal<> {};

// The turn.
class FireCompletedSignal : public Signal<> {};
class FireStartSignal : public Signal<> {};
class EnemySpawnSignal : public Signal<EnemySpawnInstructions> {};
class SetEnemyOnFieldSignal : public Signal<std::vector<Handle<BlockBaseView>>> {};
class BuildLevel : public Signal<const FieldModel*> {};
class EnemyMoveStart : public Signal<> {};
class EnemyMoveEnd : public Signal<EnemyMoveEndModel> {};
class EnemiesComeSignal : public Signal<EnemiesComeModel> {};
class ClearLevelSignal : public Signal<> {};
class BlockDestroyedSignal : public Signal<Handle<BlockBaseView>> {};
/// A block left the field, whatever removed it.
class BlockDestroyed : public Signal<Handle<BlockBaseView>> {};
class MakeRewindSignal : public Signal<> {};
class MakeSaveAfterAbilityUsed : public Signal<> {};
class AbilityUsed : public Signal<UseAbilityInfo> {};

// Tutorial, last chance, leaving.
class ShowTutorialSignal : public Signal<std::shared_ptr<TutorialStep>> {};
class TutorialCheckpoint : public Signal<std::string, TutorialState> {};
class RestartEndlessModeWindowShow : public Signal<std::shared_ptr<RestartEndlessModeWindowOptions>> {};
class RestartDailyChallengeWindowShow : public Signal<std::shared_ptr<RestartDailyChallengeWindowOptions>> {};
class LeaveGameSignal : public Signal<LeaveGameData> {};
class StartFirstDailyChallengeSignal : public Signal<> {};
class ShowLastChanceWindow : public Signal<> {};
/// True continues the run with a rewind, false ends it.
class LastChanceDecisionSignal : public Signal<bool> {};
class SendPlayerActionAnalyticsEvent : public Signal<std::shared_ptr<IPlayerActionAnalyticsEvent>> {};
class OpenStartGameWindow : public Signal<> {};
class OpenTrophyWindow : public Signal<> {};
class EndlessModeFailed : public Signal<int> {};
class OpenDailyChallengeCompletedWindow : public Signal<std::shared_ptr<DailyChallengeCompletedWindowOptions>> {};
class NotVerifiedIAPSignall : public Signal<std::string> {};
class RatingSelected : public Signal<int> {};
class FPSCounterSignal : public Signal<std::shared_ptr<FPSData>> {};
class RequestHeadstart : public Signal<> {};
class OfferShowedSignal : public Signal<std::shared_ptr<OfferData>> {};
class ShowOfferOnOutOfCoins : public Signal<> {};
class TriggerStartGameOffers : public Signal<> {};
class RequestForShowTutorial : public Signal<std::string, std::function<void()>> {};
class OfferViewClosed : public Signal<std::shared_ptr<OfferData>> {};
class ViewSelected : public Signal<Handle<GameObject>> {};
class ViewDeselected : public Signal<Handle<GameObject>> {};
class RateUsWindowOpened : public Signal<> {};
class ShowCheckConnectionWindow : public Signal<bool> {};
class OpenDailyChallengeCalendar : public Signal<int> {};

}  // namespace mg
