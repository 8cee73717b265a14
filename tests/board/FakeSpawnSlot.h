/*
 * Answers the spawn slot interface from plain public fields, so a test places the slot, opens its
 * lock or changes the flight time by assignment. The calls that would spawn a defender, add a key
 * or set a level do nothing, and the remaining figures are constants.
 */
#pragma once
// A spawn slot that stands still: where keys fly to, and whether its lock is complete.
#include <glm/glm.hpp>

#include "board/field/IDefenderSpawnProvider.h"

namespace mg::test {

class FakeSpawnSlot : public IDefenderSpawnProvider {
 public:
  glm::vec3 position{0, 0, -4.4f};
  bool unlocked = false;
  float flyDuration = 1.2f;
  glm::vec3 GetSpawnPosition() const override { return position; }
  bool SpawnActualUnlocked() const override { return unlocked; }
  float KeyFlyAnimationDuration() const override { return flyDuration; }
  void SpawnDefender(bool, bool, bool) override {}
  // Hands out a reference to the slot's own list, so the slot must outlive whoever holds it.
  const KeyList& KeyViewModels() const override { return keys; }
  int TotalKeysToOpen() const override { return 1; }
  int SpawnCount() const override { return 0; }
  void SetSpawnCount(int) override {}
  int CurrentSpawnLevel() const override { return 1; }
  bool SpawnUnlocked() const override { return unlocked; }
  int StartSpawnLevel() const override { return 1; }
  void SetStartSpawnLevel(int) override {}
  void AddOneKey(bool) override {}
  KeyList keys;
};

}  // namespace mg::test
