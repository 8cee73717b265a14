#pragma once
#include "platform/render/Sprite.h"
#include "platform/sdl/Window.h"
#include "board/Field.h"
