#pragma once
#include "platform/crypto/Cipher.h"
#include "core/Game.h"
