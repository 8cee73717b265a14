#pragma once
#include "core/Game.h"
#include "board/Field.h"
