#pragma once
// The process launcher of the desktop build.
// Errors: returns false and logs when the program could not be started.
#include <string>
#include <vector>

#include "platform/external/IProcessLauncher.h"

namespace mg {

/// posix_spawnp with the game's environment; the child is reaped in the background.
class SpawnProcessLauncher final : public IProcessLauncher {
 public:
  bool Launch(const std::vector<std::string>& argv) override;
};

}  // namespace mg
