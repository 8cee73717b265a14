#pragma once
// The save holder until the save system is built: it is handed an empty save. Nothing is
// read from or written to disk.

namespace mg::standin {

/// Holds whether this run's save has arrived (always an initial one here).
class FreshSaveHolder {
 public:
  void SetInitialSave() { hasSave_ = true; }
  bool HasSave() const { return hasSave_; }

 private:
  bool hasSave_ = false;
};

}  // namespace mg::standin
