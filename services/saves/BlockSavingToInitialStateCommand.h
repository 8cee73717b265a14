#pragma once
#include "platform/signals/Command.h"

namespace mg {

/// Blocks saving while the game reloads.
class BlockSavingToInitialStateCommand final : public Command {
 public:
  void Execute() override;
};

}  // namespace mg
