#pragma once
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
