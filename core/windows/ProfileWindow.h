#pragma once
// The player's profile (template "UI/ProfileWindow") and the button component that opens it.
#include "core/windows/Window.h"
#include "core/windows/WindowOpener.h"

namespace mg {

class ProfileWindow : public Window<> {};

class ProfileWindowOpener : public WindowOpener<ProfileWindow> {};

}  // namespace mg
