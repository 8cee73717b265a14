#pragma once
// An enemy block: its hit points, gems and cell, the notifications its face labels
// bind to, its destruction (which notifies once) and the per-update hooks the enemy
// move and the rewind drive while it rolls one cell or jumps into the defence.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/blocks/HitObjectView.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class BlockBaseView : public HitObjectView {
 public:
  /// Raised with the block when it is destroyed; each subscriber is called once.
  using DestroyEvent = Signal<Handle<BlockBaseView>>;
  /// Raised with a property's name ("Currency", "Hp", "StartHP", "IsWasted", "CanMove")
  /// when its value changes.
  using PropertyChangedEvent = Signal<std::string>;

  BlockBaseView();
  ~BlockBaseView() override;

  /// The cell: x the column, y the row (0 next to the defence; negative once the block
  /// has crossed into it).
  glm::ivec2 CellPosition{0, 0};
  /// The cell at the start of the current move.
  glm::ivec2 StartCellPosition{0, 0};

  /// Gems carried (1 on gem blocks).
  int Currency() const { return currency_; }
  void SetCurrency(int value);
  std::int64_t Hp() const { return hp_; }
  void SetHp(std::int64_t value);
  /// The hit points the block was spawned with.
  std::int64_t StartHP() const { return startHp_; }
  void SetStartHP(std::int64_t value);
  /// Destroyed without paying out (it reached the bottom row).
  bool IsWasted() const { return isWasted_; }
  void SetIsWasted(bool value);
  /// False keeps the block in place for the next enemy move.
  bool CanMove() const { return canMove_; }
  void SetCanMove(bool value);

  /// Whether name is one of the notifying properties, and its value as a number (bools as
  /// 0 or 1; 0 for any other name): what the template's labels and colours bind to.
  static bool HasBindableProperty(std::string_view name);
  std::int64_t BindableValue(std::string_view name) const;

  /// Subscribers run once, when the block is destroyed (or InvokeOnDestroy is called);
  /// the list is then emptied.
  DestroyEvent& onDestroy() { return *onDestroy_; }

  /// Property-changed listeners.
  template <typename Owner, typename Method>
  bool AddPropertyChangedListener(Owner& owner, Method method) {
    return propertyChanged_.AddListener(owner, method);
  }
  template <typename Owner, typename Method>
  bool RemovePropertyChangedListener(Owner& owner, Method method) {
    return propertyChanged_.RemoveListener(owner, method);
  }
  PropertyChangedEvent& PropertyChanged() { return propertyChanged_; }

  bool Interactable() const override { return true; }
  /// True for hit-point blocks (plain, boss, mega boss); false for gem and key blocks.
  virtual bool IsBlock() const { return false; }

  /// Finishes whatever tweens run on the block's transform and keeps its local pose as
  /// the start of the next step.
  virtual void LockStartMovementPositions();
  /// One update of a roll between two cells: e from 0 to 1, spaceJump the gap between
  /// cells, direction the unit step in the field's frame.
  virtual void ApplyDefaultMovement(float evaluation, float spaceJump, glm::vec3 direction);
  /// One update of the jump by which the block leaves the field into the defence.
  virtual void ApplyFinalMovement(float evaluation, float spaceJump, glm::vec3 direction);
  /// Called once before the steps of a move in that direction.
  virtual void PrepareMove(glm::vec3 direction);
  /// StartCellPosition = CellPosition.
  virtual void SetStartCellPosition();
  /// Notifies the subscribers once, switches the collider off and plays the destroy effect.
  /// A block already destroyed is left as it is.
  virtual void Destroy(bool wasted);
  virtual void PlayDestroyEffect(bool wasted);
  /// Called when a dropped-in block lands.
  virtual void InitFallParticles();
  /// Raises PropertyChanged with the name.
  virtual void OnPropertyChanged(const std::string& propertyName);

  /// CanMove = true.
  void ResetCanMove();
  /// CanMove = false: the block sits out the next move.
  void SetOneRoundFreeze();
  /// Runs and empties the destroy subscribers without destroying the block.
  void InvokeOnDestroy();

  /// True once Destroy ran: the block pays nothing more and later hits and Destroy calls
  /// change nothing.
  bool WasDestroyed() const { return destroyed_; }
  /// A checkable reference to this block.
  Handle<BlockBaseView> GetBlockHandle() { return Handle<BlockBaseView>(this); }

 protected:
  /// The roll of a unit cube over its leading bottom edge, from the pose of the step's start.
  void ApplyRoll(float evaluation, float spaceJump, glm::vec3 direction);
  /// The hop over the gap into the defence: a parabola jumpHeight high.
  void ApplyJump(float evaluation, float spaceJump, glm::vec3 direction, float jumpHeight);
  /// Stops the block's animation controller, if its template has one.
  void DisableAnimator();
  /// Shrinks the block to nothing over seconds; then destroys its object when asked.
  void ShrinkAway(float seconds, bool destroyAfter);

  glm::vec3 movementStartPosition{0, 0, 0};
  glm::quat movementStartRotation{1, 0, 0, 0};

 private:
  int currency_ = 0;
  std::int64_t hp_ = 0;
  std::int64_t startHp_ = 0;
  bool isWasted_ = false;
  bool canMove_ = true;
  bool destroyed_ = false;
  std::unique_ptr<DestroyEvent> onDestroy_;
  PropertyChangedEvent propertyChanged_;
};

}  // namespace mg
