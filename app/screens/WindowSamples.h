#pragma once
// The sample of every window of the game, as the screen gallery (tools/screens) draws it and
// its test measures it: one row per window type, naming the type (the PNG's name) and opening
// the window with sample data of the kind a run shows (a price, a score, a reward list), through
// the game's own UiBuilder on the Local root.
//
// Rows are opened during a run a few turns in, with the game's whole context, one at a time:
// the gallery closes every other window first. A new window type adds its row here.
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
};

/// Every row, in the gallery's order.
const std::vector<WindowSample>& WindowSamples();

}  // namespace mg
