#pragma once

namespace mg {

/// What the level mode's HUD reads of a level run; the game binds none (it plays no levels).
class ILevelInfo {
 public:
  virtual ~ILevelInfo() = default;
  virtual int Score() const = 0;
  virtual int Currency() const = 0;
  virtual int Wave() const = 0;
  virtual int WavesCount() const = 0;
  virtual int Level() const = 0;
  virtual int BestScore() const = 0;
  /// The share of the level done, 0 to 1.
  virtual float Progress() const = 0;
};

}  // namespace mg
