#pragma once
// The defender grid as the game modes and the turn commands reach it.
#include <vector>

#include <glm/vec3.hpp>

namespace mg {

class DefenderModel;
class DefenderPlaceholder;
class DefenderView;

class IDefenceField {
 public:
  virtual ~IDefenceField() = default;
  /// A new list of the grid's slots in slot-index order (not the spawn slot).
  virtual std::vector<DefenderPlaceholder*> GetAllPlaceholders() const = 0;
  /// A new list of the defenders standing on grid slots, in slot-index order.
  virtual std::vector<DefenderView*> GetAllDefenders() const = 0;
  /// The spawn slot, or null before the board is built.
  virtual DefenderPlaceholder* GetSpawnPlaceholder() const = 0;
  /// The slot's world position; zero for an index off the grid.
  virtual glm::vec3 GetPlaceholderPosition(int index) const = 0;
  /// Every grid defender runs off the board.
  virtual void LevelCompleteAnimation() = 0;
  /// Builds a snapshot's defenders in their slots; positions past the grid are logged
  /// and skipped.
  virtual void FillStartDefenders(const std::vector<DefenderModel>& defenders) = 0;
};

}  // namespace mg
