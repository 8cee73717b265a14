#pragma once
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/FontLibrary.h"
