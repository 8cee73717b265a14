#pragma once
// Template "UI/ConnectionLostWindow".
#include "core/windows/Window.h"

namespace mg {

class ConnectionLostWindow : public Window<> {};

}  // namespace mg
