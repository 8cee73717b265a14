#pragma once
#include "modes/Mode.h"
#include "app/App.h"
