#pragma once
// The spawn slot as the key blocks see it: where a won key flies and how long it flies.
#include <glm/vec3.hpp>

namespace mg {

class IDefenderSpawnProvider {
 public:
  virtual ~IDefenderSpawnProvider() = default;
  /// The spawn slot's world position.
  virtual glm::vec3 GetSpawnPosition() const = 0;
  /// True when every key of the locked defender is really collected (not only flying):
  /// a further key has nowhere to go.
  virtual bool SpawnActualUnlocked() const = 0;
  /// Seconds a key takes from its block to the slot.
  virtual float KeyFlyAnimationDuration() const = 0;
};

}  // namespace mg
