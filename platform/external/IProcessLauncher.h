#pragma once
// Starting another program, kept behind an interface so tests see the argument vector.
// Errors: returns false when the program could not be started.
#include <string>
#include <vector>

namespace mg {

/// Starts a program with an argument vector (argv[0] is the program, looked up on PATH).
class IProcessLauncher {
 public:
  virtual ~IProcessLauncher() = default;
  /// Starts the program without waiting for it; false when it could not be started.
  virtual bool Launch(const std::vector<std::string>& argv) = 0;
};

}  // namespace mg
