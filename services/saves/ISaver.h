#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/saves/SaveData.h"

namespace mg {

/// What applying a save did: the components that refused their record and started afresh.
struct SaveLoadReport {
  std::vector<std::string> Refused;
  bool AllTaken() const { return Refused.empty(); }
};

class ISaver {
 public:
  virtual ~ISaver() = default;
  /// Applies a save; a record that its component refuses is logged and that component starts from its
  /// initial record while the others load theirs. Throws only for a component no injector serves, or
  /// when a component cannot even start afresh.
  virtual SaveLoadReport LoadFromSave(const SaveData& save) = 0;
  /// Takes a save of every component, stamped now.
  virtual std::shared_ptr<SaveData> CreateSave() = 0;
};

}  // namespace mg
