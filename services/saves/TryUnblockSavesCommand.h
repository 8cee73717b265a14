#pragma once
#include "platform/signals/Command.h"

namespace mg {

/// Unblocks saving and asks for the first save of this start.
class TryUnblockSavesCommand final : public Command {
 public:
  void Execute() override;
};

}  // namespace mg
