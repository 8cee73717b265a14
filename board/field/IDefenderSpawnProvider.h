#pragma once
// The spawn slot as the game modes, the abilities and the key blocks reach it: the
// defender on offer, its keys and the run's spawn counters.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace mg {

class LockedKeyViewModel;

class IDefenderSpawnProvider {
 public:
  using KeyList = std::vector<std::shared_ptr<LockedKeyViewModel>>;

  virtual ~IDefenderSpawnProvider() = default;
  /// Offers the next defender in an empty spawn slot (force empties it first); a resumed
  /// run passes doNotChangeSpawnCount, its count already holding the slot's defender.
  virtual void SpawnDefender(bool doNotChangeSpawnCount, bool unlocked, bool force) = 0;
  /// The spawn slot's world position.
  virtual glm::vec3 GetSpawnPosition() const = 0;
  /// One slot per key of the offered defender's price.
  virtual const KeyList& KeyViewModels() const = 0;
  virtual int TotalKeysToOpen() const = 0;
  virtual int SpawnCount() const = 0;
  virtual void SetSpawnCount(int value) = 0;
  /// The level in the spawn slot, else the level the next spawn would have.
  virtual int CurrentSpawnLevel() const = 0;
  /// Every key slot shows its key (also with none).
  virtual bool SpawnUnlocked() const = 0;
  /// True when every key of the locked defender is really collected (not only flying):
  /// a further key has nowhere to go.
  virtual bool SpawnActualUnlocked() const = 0;
  virtual int StartSpawnLevel() const = 0;
  virtual void SetStartSpawnLevel(int value) = 0;
  /// A key for the first free slot: after its flight, or at once with force.
  virtual void AddOneKey(bool force) = 0;
  /// Seconds a key takes from its block to the slot.
  virtual float KeyFlyAnimationDuration() const = 0;
};

}  // namespace mg
