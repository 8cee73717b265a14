#pragma once
// The host's services the application core runs on. The host owns them (the data folder's
// storage and preferences belong to GameApplication); they outlive the context.
namespace mg {

class IClock;
class MainThreadDispatcher;
class RoutineRunner;
class Timers;
class ThreadPool;
class SceneManager;
class PreferencesStore;
class IFileStorage;
class IRandomSource;
class Host;
class Resources;

struct HostServices {
  IClock* clock = nullptr;
  MainThreadDispatcher* dispatcher = nullptr;
  RoutineRunner* routines = nullptr;
  Timers* timers = nullptr;
  ThreadPool* workers = nullptr;
  SceneManager* scenes = nullptr;
  IFileStorage* storage = nullptr;
  PreferencesStore* preferences = nullptr;
  /// The game's one random source (seeded by --seed).
  IRandomSource* random = nullptr;
  /// The whole engine host (rendering, UI, audio, input); null in tests that run without one.
  Host* host = nullptr;
  /// The designer data every reader goes through (the host's).
  Resources* resources = nullptr;
};

}  // namespace mg
