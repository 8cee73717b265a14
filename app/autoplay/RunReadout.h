#pragma once
// What the harness reports of the run in play, read from the running mode.
#include <cstdint>

namespace mg {

class Injector;

struct RunReadout {
  int turn = 0;  ///< the run's own turn number: the turns its board has played
  int wave = 0;
  int score = 0;
  int best = 0;
  std::int64_t gems = 0;
  std::uint64_t saves = 0;  ///< saves taken by this process (written, or still on their way)
};

/// Reads the run from the application's container.
RunReadout ReadRun(Injector& context);

}  // namespace mg
