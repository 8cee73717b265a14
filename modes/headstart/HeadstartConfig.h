#pragma once
// The head-start table from remote configuration ("headStart"), milestones in ascending
// order of best score.
#include <vector>

#include "modes/headstart/HeadStartMilestones.h"
#include "platform/reflect/Field.h"

namespace mg {

struct HeadStartCfg {
  std::vector<HeadStartMilestones> Milestones;

  static auto Describe() { return Fields(Field("Milestones", &HeadStartCfg::Milestones)); }
};

class HeadstartConfig {
 public:
  HeadStartCfg fg;

  static auto Describe() { return Fields(Field("fg", &HeadstartConfig::fg).ConfigKey("headStart")); }
};

}  // namespace mg
