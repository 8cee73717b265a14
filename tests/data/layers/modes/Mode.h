#pragma once
#include "board/Field.h"
#include "services/Wallet.h"
#include "app/App.h"
