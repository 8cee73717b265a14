#pragma once
// The rule modifiers until the modes module serves the running mode's: the neutral ones.
#include "core/contracts/IGameModifiersProvider.h"
#include "core/standins/NeutralGameModifiers.h"

namespace mg::standin {

class GameModifiersProvider : public IGameModifiersProvider {
 public:
  const IGameModifiers& Modifiers() const override { return modifiers_; }

 private:
  NeutralGameModifiers modifiers_;
};

}  // namespace mg::standin
