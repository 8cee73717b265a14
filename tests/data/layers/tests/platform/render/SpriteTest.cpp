#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/sdl/Window.h"
