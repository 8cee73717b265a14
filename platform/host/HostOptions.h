#pragma once
// How a host is made: window or headless, its size, data folder, seed, workers and clock.
// Errors: none; these are plain values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace mg {

class Resources;

struct HostOptions {
  /// No window and no sound: the stepped clock, the null renderer, silent audio.
  bool headless = true;
  /// Draws each frame into the renderer. A headless run that looks at no frame (the game's
  /// own headless mode) turns it off; a screenshot still draws the frame it writes.
  bool drawFrames = true;
  /// The window's size, or the offscreen frame's in headless runs.
  glm::ivec2 size{540, 960};
  std::string title = "Mergeguard";
  /// The designer data (required): made by the composition from --resources, then owned by
  /// the host with whoever else keeps it.
  std::shared_ptr<Resources> resources;
  /// Seeds the host's random source (the game's one) so a run can be replayed.
  std::optional<uint64_t> seed;
  /// Worker threads for background work (at least one).
  int workers = 2;
  /// A clock to run on instead of the host's own (tests drive a test clock); not owned.
  class IClock* clock = nullptr;
};

}  // namespace mg
