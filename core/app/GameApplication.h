#pragma once
// The application as the host loop sees it: Start() registers the scenes "Splash",
// "Loader" and "Game" and opens "Splash"; Frame() runs one frame of the host;
// Shutdown() quits cleanly.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/app/HostServices.h"
#include "core/context/AppComposition.h"

namespace mg {

class AppRoot;
class Injector;
class Scene;

struct GameApplicationOptions {
  std::filesystem::path dataDir;
  /// Fills the game scene's content (the board's scene builder).
  std::function<void(Scene&)> buildGameScene;
  /// Used instead of the data folder when given (tests); not owned.
  IFileStorage* storage = nullptr;
};

class GameApplication {
 public:
  /// Runs on `host`, which must outlive the application.
  GameApplication(Host& host, GameApplicationOptions options);
  ~GameApplication();
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;

  /// The host services, available from construction (for wiring the composition).
  const HostServices& Services() const { return services_; }
  /// Registers the scenes and opens "Splash"; the root starts the context a few frames later.
  void Start(AppComposition composition);
  /// One frame of the host.
  void Frame();
  /// The quit hook and ApplicationQuitting (the saves already taken are written), then the
  /// teardown in a safe order (workers first, then the scenes).
  void Shutdown();

  /// The root object, once "Loader" has loaded; null before.
  AppRoot* Root() const;
  /// The context's injector, once the root has woken; null before.
  Injector* Context() const;
  /// True once GameStarted has been dispatched.
  bool IsGameStarted() const { return gameStarted_; }
  std::int64_t FrameCount() const;

 private:
  void AnnounceQuit();
  void OnGameStarted();

  struct Owned;
  Host& host_;
  GameApplicationOptions options_;
  std::unique_ptr<Owned> owned_;
  HostServices services_;
  bool gameStarted_ = false;
  bool listening_ = false;
  bool shutDown_ = false;
};

}  // namespace mg
