#pragma once
#include "platform/signals/Command.h"

namespace mg {

/// The empty step kept in the game-scene sequence's place for the player id.
class SendPlayerIdCommand : public Command {
 public:
  void Execute() override {}
};

}  // namespace mg
