#pragma once
// The goal kinds live with the Daily challenge's contract, which the screens read.
#include "core/contracts/DailyChallengeGoalType.h"
