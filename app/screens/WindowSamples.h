#pragma once
// The sample of every window of the game, as the screen gallery (tools/screens) draws it and
// its test measures it: one row per window type, naming the type (the PNG's name) and opening
// the window with sample data of the kind a run shows (a price, a score, a reward list), through
// the game's own UiBuilder on the Local root.
//
// Rows are opened during a run a few turns in, with the game's whole context, one at a time:
// the gallery closes every other window first. A new window type adds its row here.
// Windows that need a part of the game that is not built yet (the Daily challenge) get a sample
// of it bound in the gallery's context, when the game binds none.
// Errors: `open` throws what opening the window throws; a row whose window does not open
// returns an invalid handle.
#include <functional>
#include <string>
#include <vector>

#include "core/windows/Window.h"
#include "platform/scene/Handle.h"

namespace mg {

class Injector;

struct WindowSample {
  std::string type;
  std::function<Handle<Window<>>(Injector& context)> open;
  /// For a window that reads the running game as it starts (a HUD): the sample values it then
  /// shows in place of the run's, set once it has started. May be empty.
  std::function<void(Window<>& window, Injector& context)> dress;
};

/// Every row, in the gallery's order.
const std::vector<WindowSample>& WindowSamples();

}  // namespace mg
