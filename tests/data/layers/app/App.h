#pragma once
#include "ui/Hud.h"
#include "platform/sdl/Window.h"
