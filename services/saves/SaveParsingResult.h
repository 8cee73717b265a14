#pragma once
#include <memory>

#include "services/saves/SaveModel.h"

namespace mg {

/// What reading the save gave: a model, nothing (a new player) or an unreadable save.
struct SaveParsingResult {
  std::shared_ptr<SaveModel> Model;
  bool HasErrors = false;
  bool IsEmpty() const { return !Model; }
  static SaveParsingResult Empty() { return {}; }
  static SaveParsingResult Corrupted() { return {nullptr, true}; }
};

}  // namespace mg
