#pragma once
// The whole game, headless, on a stepped clock and a fresh data folder, set up to draw its
// screens: it starts in a language at a screen size, lets the simple player play a few turns
// of an Endless run, and then opens the sample windows (WindowSamples) one at a time over the
// board. Pictures go out through the host's screenshot (the offscreen renderer), the labels are
// measured with the fonts that draw them (LabelFit). Used by tools/screens and its test.
// Errors: Start() and Show() return false with the reason; SavePng() returns false and logs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/screens/LabelFit.h"
#include "app/screens/ViewSamples.h"
#include "app/screens/WindowSamples.h"
#include "platform/time/TestClock.h"

namespace mg {

class AutoPlayer;
class GameApplication;
class Host;
class Injector;

struct ScreenGalleryOptions {
  /// The designer data (--resources).
  std::filesystem::path resources;
  /// The player's language ("en", "de", "German").
  std::string lang = "en";
  glm::ivec2 size{1080, 1920};
  /// Turns the simple player plays before the pictures, so the board is mid-run.
  int turns = 4;
  std::uint64_t seed = 3;
};

class ScreenGallery {
 public:
  explicit ScreenGallery(ScreenGalleryOptions options);
  ~ScreenGallery();
  ScreenGallery(const ScreenGallery&) = delete;
  ScreenGallery& operator=(const ScreenGallery&) = delete;

  /// Starts the game and plays the turns; false with the reason when it cannot.
  bool Start(std::string& error);
  /// Closes every open window and lets the fades finish.
  void CloseWindows();
  /// Closes every other window and opens the sample's, faded in; false with the reason when it
  /// does not open (it threw, or it closed itself at once).
  bool Show(const WindowSample& sample, std::string& error);
  /// Closes every window and shows the sample's view over the board; false with the reason when
  /// the scene has no such view or it threw. CloseWindows() and Show() take it away again.
  bool ShowView(const ViewSample& sample, std::string& error);
  /// The window Show() opened last (null once it is gone).
  Window<>* Shown() const { return shown_.Get(); }
  /// The labels of the shown window (or view) that do not show their whole text.
  std::vector<LabelFault> LabelFaults();
  /// Writes what the screen shows now; false when it cannot.
  bool SavePng(const std::filesystem::path& file);

  /// Runs frames for `seconds` of the stepped clock.
  void Wait(double seconds);
  Host& GetHost() { return *host_; }
  Injector& Context();

 private:
  void Frame();

  ScreenGalleryOptions options_;
  std::filesystem::path dataDir_;
  TestClock clock_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<GameApplication> app_;
  Handle<Window<>> shown_;
  Handle<GameObject> shownView_;
  std::function<void()> hideView_;
};

}  // namespace mg
