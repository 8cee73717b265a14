#pragma once
// The freeze ability's remaining turns as a mode saves and restores them with its run. The
// abilities serve it; with nothing bound a run carries no freeze.

namespace mg {

class IFreezeTurns {
 public:
  virtual ~IFreezeTurns() = default;
  /// Frozen turns left on the field.
  virtual int Turns() const = 0;
  /// Takes the saved count (0 ends any freeze).
  virtual void SetLoadedFreezing(int turns) = 0;
};

}  // namespace mg
