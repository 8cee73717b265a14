#pragma once
// The command line of the game and of the test and benchmark harness.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderSettings.h"

namespace mg {

struct AppOptions {
  bool headless = false;
  std::string dataDir;           // empty: the XDG data folder
  std::string resourcesDir;      // empty: the resources the build was made from
  std::optional<uint64_t> seed;  // unset: a fresh seed each run
  std::string screenshot;        // PNG of the last frame, from the offscreen renderer
  std::optional<int64_t> frames; // stop after this many updates
  std::string remoteConfigUrl;
  std::string lang;
  int windowWidth = 540;
  int windowHeight = 960;
  WindowDrawing windowDrawing = WindowDrawing::Automatic;  // --renderer auto|accelerated|software
  bool autoplay = false;
  std::optional<int64_t> turns;
};

struct ParseResult {
  std::optional<AppOptions> options;  // set when the game should run
  int exitCode = 0;                   // when not running: 0 for --help, 2 for bad options
};

/// Parses argv; prints help or a clear error itself.
ParseResult ParseAppOptions(int argc, const char* const* argv);

/// The data folder to use when none was given: $XDG_DATA_HOME/mergeguard or ~/.local/share/mergeguard.
std::string DefaultDataDir();

}  // namespace mg
