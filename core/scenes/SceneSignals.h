#pragma once
// What the game and menu scenes' views ask for.
#include "platform/signals/Signal.h"

namespace mg {

/// The player asked to play from the menu.
class QuickPlay : public Signal<> {};
/// The player asked to return to the menu.
class LoadMenu : public Signal<> {};

}  // namespace mg
