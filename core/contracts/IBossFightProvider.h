#pragma once
#include <optional>

#include "core/contracts/BossFightSave.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class BlockBaseView;

/// Runs the fight against a mega boss: while it is active no waves spawn and the boss walks
/// its way, one step per boss turn.
class IBossFightProvider {
 public:
  virtual ~IBossFightProvider() = default;
  /// Boss turns played in the current fight; the modes count them after each moved turn.
  virtual int BossFightWave() const = 0;
  virtual void SetBossFightWave(int value) = 0;
  /// How many boss turns the pending rewind takes back.
  virtual int RewindActions() const = 0;
  virtual void SetRewindActions(int value) = 0;
  virtual bool Active() const = 0;
  /// The boss's block while a fight runs, else an empty handle.
  virtual Handle<BlockBaseView> BossView() const = 0;
  /// Starts the fight with that boss; it ends when the boss is destroyed. `loaded`: keep
  /// the way restored by Load; otherwise make a new way of `waypointsCount` steps from the
  /// boss's cell. A missing boss is refused with a warning.
  virtual void Activate(Handle<BlockBaseView> bossView, bool loaded, int waypointsCount) = 0;
  /// Ends the fight with no reward and no window; the boss block stays where it is.
  virtual void ForceDeactivate() = 0;
  /// Restores the way, start cell and turn count (null: a fresh, empty fight). Does not make
  /// the fight active: the reloaded mega boss does, through Activate with `loaded` true.
  virtual void Load(const BossFightSave* save) = 0;
  /// The fight as the save keeps it; `empty`: a reset fight (no way, start cell (0, 0)).
  virtual BossFightSave GetSave(bool empty) const = 0;
  /// Raised one second of real time after a fight ended with its boss destroyed.
  virtual Signal<>& OnDefeated() = 0;
};

}  // namespace mg
