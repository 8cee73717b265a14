#pragma once
#include "core/Game.h"
#include "services/Wallet.h"
