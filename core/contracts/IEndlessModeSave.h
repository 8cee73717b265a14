#pragma once

namespace mg {

/// The Endless mode's save record.
class IEndlessModeSave {
 public:
  virtual ~IEndlessModeSave() = default;
  /// Stores this wave and score with the current field, the highest spawn level, the boss
  /// fight's state and the remaining freeze turns, and requests a save.
  virtual void MakeSave(int wave, int score) = 0;
};

}  // namespace mg
