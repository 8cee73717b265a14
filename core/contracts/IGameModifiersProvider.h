#pragma once
#include "core/contracts/IGameModifiers.h"

namespace mg {

/// The running mode's modifiers; served by the mode selector.
class IGameModifiersProvider {
 public:
  virtual ~IGameModifiersProvider() = default;
  virtual const IGameModifiers& Modifiers() const = 0;
};

}  // namespace mg
