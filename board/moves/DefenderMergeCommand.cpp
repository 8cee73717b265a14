/*
 * Carries a merge through three stages: Execute checks the record and starts the tweens, OnMeet
 * replaces the two defenders with the merged one, and EndMove ends the turn, at once or after an
 * ad. Each stage is started by the callback or coroutine of the one before, and a shared pointer
 * held there keeps the command alive in between. The slots are looked up again in OnMeet because
 * the board can change while the tweens run.
 */
#include "board/moves/DefenderMergeCommand.h"

#include <algorithm>

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/effects/InjectableEffects.h"
#include "board/moves/MoveTweens.h"
#include "platform/log/Log.h"

namespace mg {

void DefenderMergeCommand::Execute() {
  const DefenderMergeModel& mergeModel = Arg<0>();
  DefenderPlaceholder* from = mergeModel.fromPlaceholder.Get();
  if (!mergeModel.Validate()) {
    // A record may fail just because its source slot is gone, so the slot is tested before the
    // defender is sent back.
    if (from != nullptr) from->ResetDefenderPosition();
    Fail();
    return;
  }
  SetDragEnabled->Dispatch(false);
  // Kept in a member, not a local, because OnMeet needs the scale-in settings after Execute has
  // returned.
  data = DefenderAnimationSettings->Data.value_or(DefenderAnimationSettingsData{});
  Transform& a = from->Defender()->transform();
  Transform& b = mergeModel.toPlaceholder->Defender()->transform();
  // Copied before the tweens start, so the meeting point stays fixed while the receiving defender
  // itself moves.
  const glm::vec3 meet = b.Position();
  TweenEngine& tweens = *Tweens;

  // The sideways moves are relative and opposite: with mergeXMovement 1 the dragged defender is
  // tweened by -1 and the receiving one by +1, each shaped by the same curve.
  MoveTweens::Eased(tweens.MoveX(a, -data.mergeXMovement, data.mergeAnimationDuration).SetRelative(),
                    data.mergeDefenderXCurve);
  tweens.MoveZ(a, meet.z, MoveTweens::kSideStepSeconds);
  MoveTweens::Eased(tweens.MoveX(b, data.mergeXMovement, data.mergeAnimationDuration).SetRelative(),
                    data.mergeDefenderXCurve);
  auto self = std::static_pointer_cast<DefenderMergeCommand>(shared_from_this());
  // This tween alone reports completion. It lasts as long as the two X tweens, and the Z step has
  // its own fixed time of 0.1 s.
  MoveTweens::Eased(tweens.MoveY(a, meet.y, data.mergeAnimationDuration), data.mergeMovingDefenderYCurve)
      .OnComplete([self] { self->OnMeet(); });
}

void DefenderMergeCommand::OnMeet() {
  const DefenderMergeModel& mergeModel = Arg<0>();
  DefenderPlaceholder* from = mergeModel.fromPlaceholder.Get();
  DefenderPlaceholder* to = mergeModel.toPlaceholder.Get();
  // The board may have been cleared during the animation: then there is nothing to merge.
  if (from == nullptr || to == nullptr || to->Defender() == nullptr || to->Defender()->Model() == nullptr) return;

  // Measured while both merging defenders are still in their slots, so their own level counts
  // towards the old maximum.
  int maxBefore = 0;
  for (const DefenderView* defender : DefenceField->GetAllDefenders()) {
    if (defender != nullptr && defender->Model() != nullptr) maxBefore = std::max(maxBefore, defender->Model()->Level);
  }
  const bool fromSpawn = !from->canBeDragTarget;
  const DefenderModel& received = *to->Defender()->Model();
  const int boost = GameModifiersProvider->Modifiers().HasDefenderMergeBoost() ? 1 : 0;
  // Built as a separate value before the slots are emptied, because received refers to a model
  // owned by the receiving view. Two defenders of level 3 give level 4, or 5 with the boost.
  const DefenderModel merged(received.Type, received.Level + 1 + boost, false);

  from->RemoveDefender();
  to->RemoveDefender();
  const MergeNewTierPlacement& placement = IntAdCfg->MergeNewTierCfg;
  // The ad needs a strictly new highest level: with a maximum of 4 and a minimum tier of 5, a
  // merged level 5 qualifies, while a second level 5 made later does not as long as the first
  // still stands.
  const bool showAd =
      merged.Level > maxBefore && merged.Level >= placement.MinimumTierToShow && placement.PlacementEnabled;
  // The load command finishes inside this dispatch, so the slot can be read for the new view
  // straight afterwards.
  defenderLoadSignal->Dispatch(merged, mergeModel.toPlaceholder);

  if (DefenderView* view = to->Defender()) {
    Transform& t = view->transform();
    t.SetLocalScale(glm::vec3(0));
    auto self = std::static_pointer_cast<DefenderMergeCommand>(shared_from_this());
    MoveTweens::Eased(Tweens->Scale(t, 1.0f, data.mergeAnimationScaleDuration), data.mergeAnimationCurve)
        .OnComplete([self, showAd] { self->EndMove(showAd); });
  } else {
    // Without the new defender the turn must still go on.
    LogErrorF("The merged defender of level {} could not be built", merged.Level);
  }
  if (std::shared_ptr<InjectableEffects> effects = Container->TryGet<InjectableEffects>()) {
    effects->PlayMergeEffect(to->transform().Position());
  }
  if (fromSpawn) {
    levelAnalytic->OnDefenderPlacedAndMerged(mergeModel);
  } else {
    levelAnalytic->OnDefenderMerged(mergeModel);
  }
  // With no new view there is no scale tween to call EndMove, so the turn is ended here, after the
  // merge has been reported.
  if (to->Defender() == nullptr) EndMove(false);
}

void DefenderMergeCommand::EndMove(bool showAd) {
  if (!showAd) {
    playerEndMoveSignal->Dispatch();
    return;
  }
  Coroutiner->StartCoroutine(EndAfterAd(std::static_pointer_cast<DefenderMergeCommand>(shared_from_this())));
}

Routine DefenderMergeCommand::EndAfterAd(std::shared_ptr<DefenderMergeCommand> self) {
  // Whatever the ad's outcome, the merge stands and the move ends.
  Task<AdWatchResult> ad = self->InterstitialAd->ShowInterstitialAd(kNewTierPlacement);
  // The predicate refers to the local task, which lives in the coroutine's frame and so stays
  // valid across every suspension.
  co_await WaitUntil{[&ad] { return ad.IsCompleted(); }};
  self->playerEndMoveSignal->Dispatch();
}

}  // namespace mg
