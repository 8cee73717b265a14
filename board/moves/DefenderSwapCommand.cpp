/*
 * Animates two defenders trading places, then exchanges them in their slots. During the animation
 * both slots still hold their original defenders; ownership changes only in OnSwapAnimated, which
 * the last tween calls and which also reports the swap and ends the turn.
 */
#include "board/moves/DefenderSwapCommand.h"

#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/moves/MoveTweens.h"

namespace mg {

void DefenderSwapCommand::Execute() {
  const DefenderSwapModel& swapModel = Arg<0>();
  DefenderPlaceholder* from = swapModel.fromPlaceholder.Get();
  if (!swapModel.Validate()) {
    if (from != nullptr) from->ResetDefenderPosition();
    Fail();
    return;
  }
  SetDragEnabled->Dispatch(false);
  const DefenderAnimationSettingsData data = DefenderAnimationSettings->Data.value_or(DefenderAnimationSettingsData{});
  Transform& a = from->Defender()->transform();
  Transform& b = swapModel.toPlaceholder->Defender()->transform();
  const glm::vec3 target = b.Position();
  // The slot's position is used, not the dragged defender's, which is wherever the player dropped
  // it.
  const glm::vec3 home = from->transform().Position();
  TweenEngine& tweens = *Tweens;

  MoveTweens::Eased(tweens.MoveY(a, target.y, data.swapAnimationDuration), data.swapMovingDefenderYCurve);
  // The dragged defender lines up with the target's column and depth in 0.1 s, while its Y travel
  // takes the whole swap duration.
  tweens.MoveZ(a, target.z, MoveTweens::kSideStepSeconds);
  tweens.MoveX(a, target.x, MoveTweens::kSideStepSeconds);
  MoveTweens::Eased(tweens.MoveX(b, home.x, data.swapAnimationDuration), data.swapStaticDefenderXCurve);
  MoveTweens::Eased(tweens.MoveZ(b, home.z, data.swapAnimationDuration), data.swapStaticDefenderXCurve);
  auto self = std::static_pointer_cast<DefenderSwapCommand>(shared_from_this());
  // The hop is relative to the other defender's current height, and its completion stands for the
  // whole swap, since no tween here is given a longer duration than this one or the side step.
  MoveTweens::Eased(tweens.MoveY(b, data.swapYMovement, data.swapAnimationDuration).SetRelative(),
                    data.swapStaticDefenderYCurve)
      .OnComplete([self] { self->OnSwapAnimated(); });
}

void DefenderSwapCommand::OnSwapAnimated() {
  const DefenderSwapModel& swapModel = Arg<0>();
  DefenderPlaceholder* from = swapModel.fromPlaceholder.Get();
  DefenderPlaceholder* to = swapModel.toPlaceholder.Get();
  // The board may have been cleared during the animation: then there is nothing to seat.
  if (from == nullptr || to == nullptr) return;
  // Both views are read and both slots unbound before either is seated; seating one first would
  // put it in a slot that still holds the other. If one view is gone, the remaining one still
  // changes slots.
  DefenderView* a = from->Defender();
  DefenderView* b = to->Defender();
  from->UnbindDefender();
  to->UnbindDefender();
  if (b != nullptr) from->SetDefender(b);
  if (a != nullptr) to->SetDefender(a);
  levelAnalytic->OnDefenderSwapped(swapModel);
  playerEndMoveSignal->Dispatch();
}

}  // namespace mg
