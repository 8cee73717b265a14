#include "board/blocks/BlockBaseView.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/physics/Collider.h"
#include "platform/tween/TweenEngine.h"

namespace mg {

namespace {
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
  return 0;
}

void BlockBaseView::LockStartMovementPositions() {
  if (TweenEngine* tweens = TweenEngine::Current()) tweens->KillTweensOf(transform(), true);
  movementStartPosition = transform().LocalPosition();
  movementStartRotation = transform().LocalRotation();
}

void BlockBaseView::ApplyDefaultMovement(float, float, glm::vec3) {}

void BlockBaseView::ApplyFinalMovement(float, float, glm::vec3) {}

void BlockBaseView::PrepareMove(glm::vec3) {}

void BlockBaseView::SetStartCellPosition() { StartCellPosition = CellPosition; }

void BlockBaseView::Destroy(bool wasted) {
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
  subscribers->Dispatch(GetBlockHandle());
}

void BlockBaseView::ReadFields(const nlohmann::json& fields) {
  if (!fields.is_object()) return Component::ReadFields(fields);
  nlohmann::json rest = fields;
  if (auto it = rest.find("Currency"); it != rest.end()) {
    if (it->is_number_integer()) SetCurrency(it->get<int>());
    rest.erase(it);
  }
  if (auto it = rest.find("Hp"); it != rest.end()) {
    if (it->is_number_integer()) SetHp(it->get<std::int64_t>());
    rest.erase(it);
  }
  if (auto it = rest.find("StartHP"); it != rest.end()) {
    if (it->is_number_integer()) SetStartHP(it->get<std::int64_t>());
    rest.erase(it);
  }
  if (!rest.empty()) Component::ReadFields(rest);
}

void BlockBaseView::WriteFields(nlohmann::json& fields) const {
  fields["Currency"] = currency_;
  fields["Hp"] = hp_;
  fields["StartHP"] = startHp_;
}

}  // namespace mg
