/*
 * Keeps a block's observable values, runs its one-time destruction and computes the poses of its
 * moves. Each setter ignores an equal value, and otherwise stores the new one before dispatching
 * its name, so a listener that reads back sees the new value. A step starts with
 * LockStartMovementPositions; ApplyRoll and ApplyJump then work from that saved pose, not from the
 * previous update, so errors don't build up and updates may arrive in any order.
 */
#include "board/blocks/BlockBaseView.h"

#include <array>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "board/blocks/BlockTweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/physics/Collider.h"
#include "platform/tween/TweenEngine.h"
#include "platform/world/Animator.h"

namespace mg {

namespace {
// These strings must match those the setters dispatch and those BindableValue compares; a new
// bindable property has to be added in all three places.
constexpr std::array<std::string_view, 5> kBindable = {"Currency", "Hp", "StartHP", "IsWasted", "CanMove"};
}  // namespace

BlockBaseView::BlockBaseView() : onDestroy_(std::make_unique<DestroyEvent>()) {}

BlockBaseView::~BlockBaseView() = default;

void BlockBaseView::SetCurrency(int value) {
  if (currency_ == value) return;
  currency_ = value;
  OnPropertyChanged("Currency");
}

void BlockBaseView::SetHp(std::int64_t value) {
  if (hp_ == value) return;
  hp_ = value;
  OnPropertyChanged("Hp");
}

void BlockBaseView::SetStartHP(std::int64_t value) {
  if (startHp_ == value) return;
  startHp_ = value;
  OnPropertyChanged("StartHP");
}

void BlockBaseView::SetIsWasted(bool value) {
  if (isWasted_ == value) return;
  isWasted_ = value;
  OnPropertyChanged("IsWasted");
}

void BlockBaseView::SetCanMove(bool value) {
  if (canMove_ == value) return;
  canMove_ = value;
  OnPropertyChanged("CanMove");
}

bool BlockBaseView::HasBindableProperty(std::string_view name) {
  for (std::string_view known : kBindable) {
    if (known == name) return true;
  }
  return false;
}

std::int64_t BlockBaseView::BindableValue(std::string_view name) const {
  if (name == "Currency") return currency_;
  if (name == "Hp") return hp_;
  if (name == "StartHP") return startHp_;
  if (name == "IsWasted") return isWasted_ ? 1 : 0;
  if (name == "CanMove") return canMove_ ? 1 : 0;
  // An unknown name reads the same as a real zero; HasBindableProperty tells the two apart.
  return 0;
}

void BlockBaseView::LockStartMovementPositions() {
  // Has to come before the pose is read, or a tween still running would leave a halfway pose as
  // the start of the step.
  BlockTweens(*this).KillTweensOf(transform(), true);
  movementStartPosition = transform().LocalPosition();
  movementStartRotation = transform().LocalRotation();
}

void BlockBaseView::ApplyDefaultMovement(float, float, glm::vec3) {}

void BlockBaseView::ApplyFinalMovement(float, float, glm::vec3) {}

void BlockBaseView::PrepareMove(glm::vec3) {}

void BlockBaseView::SetStartCellPosition() { StartCellPosition = CellPosition; }

void BlockBaseView::Destroy(bool wasted) {
  if (destroyed_) return;
  // Set before anything is notified, so a subscriber that calls Destroy again returns at the check
  // above.
  destroyed_ = true;
  // Stored ahead of the destroy event so that its subscribers can already ask IsWasted.
  SetIsWasted(wasted);
  InvokeOnDestroy();
  if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
  PlayDestroyEffect(wasted);
}

void BlockBaseView::PlayDestroyEffect(bool) {}

void BlockBaseView::InitFallParticles() {}

void BlockBaseView::OnPropertyChanged(const std::string& propertyName) { propertyChanged_.Dispatch(propertyName); }

void BlockBaseView::ResetCanMove() { SetCanMove(true); }

void BlockBaseView::SetOneRoundFreeze() { SetCanMove(false); }

void BlockBaseView::InvokeOnDestroy() {
  // Swapped out before the call, so a subscriber that destroys the block again, or one
  // added by a subscriber, is not called by this round.
  std::unique_ptr<DestroyEvent> subscribers = std::exchange(onDestroy_, std::make_unique<DestroyEvent>());
  // The old signal is freed when this returns, so a reference taken from onDestroy() must not be
  // kept across the call.
  subscribers->Dispatch(GetBlockHandle());
}

// With s = 0.2, e = 0 gives no offset, e = 0.5 gives 0.6 along d and a lift of about 0.207, and e
// = 1 gives 1.2 along d (one cube plus the gap) with the lift back at 0.
void BlockBaseView::ApplyRoll(float e, float s, glm::vec3 d) {
  constexpr glm::vec3 kUp(0, 1, 0);
  const float degrees = 90.0f * e;
  const glm::vec3 axis = glm::cross(kUp, d);
  // A zero or vertical d has no roll axis, and normalizing it would divide by zero, so the block
  // then keeps its start rotation.
  const glm::quat turn = glm::length(axis) > 1e-6f ? glm::angleAxis(glm::radians(degrees), glm::normalize(axis))
                                                   : glm::quat(1, 0, 0, 0);
  transform().SetLocalRotation(turn * movementStartRotation);
  // The centre of a unit cube turning about its leading bottom edge.
  const float edge = glm::radians(degrees + 45.0f);
  const float halfDiagonal = std::sqrt(2.0f) / 2.0f;
  const glm::vec3 along = d * (e * s + 0.5f - halfDiagonal * std::cos(edge));
  const glm::vec3 lift = kUp * (halfDiagonal * std::sin(edge) - 0.5f);
  transform().SetLocalPosition(movementStartPosition + along + lift);
}

void BlockBaseView::ApplyJump(float e, float s, glm::vec3 d, float jumpHeight) {
  transform().SetLocalRotation(movementStartRotation);
  const glm::vec3 along = d * (e * (s + 1.0f));
  // Zero at e = 0 and e = 1, and exactly jumpHeight at e = 0.5, where e - e * e is 0.25.
  const glm::vec3 lift = glm::vec3(0, 1, 0) * (4.0f * jumpHeight * (e - e * e));
  transform().SetLocalPosition(movementStartPosition + along + lift);
}

void BlockBaseView::DisableAnimator() {
  if (auto* animator = gameObject().GetComponentInChildren<Animator>(true)) animator->SetEnabled(false);
}

void BlockBaseView::ShrinkAway(float seconds, bool destroyAfter) {
  Tween shrink = BlockTweens(*this).Scale(transform(), glm::vec3(0), seconds);
  if (destroyAfter) {
    // The callback outlives this call, so it holds a handle rather than a raw pointer. The mg::
    // prefix is needed because the member Destroy(bool) hides the free function.
    Handle<GameObject> object(gameObject());
    shrink.OnComplete([object] { mg::Destroy(object.Get()); });
  }
}

}  // namespace mg
