/*
 * Time moves only when a test asks for it: a frame first advances the test clock and then runs the
 * application, so both see the same instant. The composition handed to tests puts the fixture's
 * own fetchers and filler into the container, which lets a test end the remote fetch in the middle
 * of start-up and read what the fetcher was given. Progress is read from the captured log and the
 * application's started flag.
 */
#pragma once
// A whole application on a test clock and an in-memory data folder, with configuration
// fetchers the test finishes by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/GameApplication.h"
#include "core/config/FetcherOrigin.h"
#include "core/config/IConfigFetcher.h"
#include "core/config/IConfigProvider.h"
#include "core/config/IConfigTypeFiller.h"
#include "core/context/AppComposition.h"
#include "core/context/AppRoot.h"
#include "core/logic/LogicSignals.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/storage/MemoryFileStorage.h"
#include "platform/time/TestClock.h"
#include "PackagedResources.h"

namespace mg::test {

/// A fetcher whose fetch ends when the test says so.
class ManualFetcher : public IConfigFetcher {
 public:
  bool IsLoaded() const override { return loaded_; }
  void StartFetching() override {
    if (started_) throw std::logic_error("started twice");
    started_ = true;
    if (endAtStart) End();
  }
  void SetDefault(const ConfigPairs& pairs) override { defaults = pairs; }
  // Completes on whichever comes first, the fetch or the delay. Both callbacks share one
  // completion source, and TrySetResult lets the second one arrive without effect. A false from
  // OnComplete is taken to mean the task had already finished, so finish is called directly;
  // otherwise the waiter would hang.
  Task<void> WaitFor(Task<void> delay) override {
    if (loaded_) return Task<void>::CompletedTask();
    auto done = std::make_shared<TaskCompletionSource<void>>();
    auto finish = [done] { done->TrySetResult(); };
    if (!fetch_.GetTask().State()->OnComplete(finish, MainThreadTarget())) finish();
    if (!delay.State()->OnComplete(finish, MainThreadTarget())) finish();
    return done->GetTask();
  }
  void Wait() override {}
  ConfigPairs GetAllConfigPairs() const override { return {{"key", "1"}}; }
  void End() {
    // Set before the task completes, so whatever the completion wakes already finds IsLoaded()
    // true.
    loaded_ = true;
    fetch_.TrySetResult();
  }

  bool endAtStart = false;
  ConfigPairs defaults;

 private:
  bool started_ = false;
  bool loaded_ = false;
  TaskCompletionSource<void> fetch_;
};

/// Counts the objects it is asked to fill.
class CountingFiller : public IConfigTypeFiller {
 public:
  void Fill(const Configurable&) override { ++filled; }
  int filled = 0;
};

class Backbone : public ::testing::Test {
 protected:
  Backbone() {
    HostOptions hostOptions;
    hostOptions.resources = PackagedResources();
    hostOptions.clock = &clock;
    hostOptions.workers = 1;
    host = std::make_unique<Host>(hostOptions, std::make_unique<SdlHostBackend>());
    GameApplicationOptions options;
    options.storage = &storage;
    app = std::make_unique<GameApplication>(*host, options);
    // The local fetch ends inside StartFetching, which leaves the remote one as the fetch that
    // holds start-up back.
    local->endAtStart = true;
  }

  /// The stand-in composition with the manual fetchers.
  AppComposition Composition() {
    AppComposition composition = AppComposition::WithStandIns();
    composition.bindRemoteConfiguration = [this](Injector& injector) {
      injector.Bind<IConfigFetcher>().Named(FetcherOrigin::Remote).ToValue(remote);
      injector.Bind<IConfigFetcher>().Named(FetcherOrigin::Local).ToValue(local);
      injector.Bind<IConfigTypeFiller>().ToValue(filler);
    };
    return composition;
  }

  /// One frame `seconds` after the previous one.
  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    app->Frame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  /// Frames until the context has started (StartApp dispatched); false after 60 frames.
  bool RunUntilLaunched() {
    for (int i = 0; i < 60 && !log.Contains("Resettable device id is"); ++i) Frame();
    return log.Contains("Resettable device id is");
  }
  // The default 120 frames make two seconds of clock time, short of the five-second configuration
  // wait, so right after launch an open remote fetch makes this return false.
  bool RunUntilGameStarted(int frames = 120) {
    for (int i = 0; i < frames && !app->IsGameStarted(); ++i) Frame();
    return app->IsGameStarted();
  }

  // Members are destroyed in reverse order: the application goes before the host it refers to, and
  // the storage and clock, lent by pointer, go after both.
  TestClock clock;
  MemoryFileStorage storage;
  std::unique_ptr<Host> host;
  std::shared_ptr<ManualFetcher> remote = std::make_shared<ManualFetcher>();
  std::shared_ptr<ManualFetcher> local = std::make_shared<ManualFetcher>();
  std::shared_ptr<CountingFiller> filler = std::make_shared<CountingFiller>();
  std::unique_ptr<GameApplication> app;
  LogCapture log;
};

}  // namespace mg::test
