#pragma once
// The spawn slot's contract lives with the field.
#include "board/field/IDefenderSpawnProvider.h"
