#include <SDL.h>

#include "platform/render/Sprite.h"
