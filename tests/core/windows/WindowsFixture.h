#pragma once
// A headless host on a test clock with the window system bound in a small context, a
// throw-away resources folder holding the real root, backdrop and exit layouts plus the
// test windows' layouts, and a record of what the windows announced.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WindowStackBindings.h"
#include "../settings/TempResources.h"
#include "core/context/ContextView.h"
#include "core/context/ContextViews.h"
#include "core/logic/LogicSignals.h"
#include "core/windows/ITutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/WindowComponents.h"
#include "core/windows/WindowSignals.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/time/TestClock.h"

namespace mg::test {

/// What happened, in order, across windows and the window signals.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

/// A window that writes its hooks into Events(); the back key closes it.
class PlainWindow : public Window<> {
 public:
  void OnWindowOpened() override { Events().push_back("OnWindowOpened"); }
  void BeforeClosing() override { Events().push_back("BeforeClosing"); }
  void OnBackPressed() override {
    Events().push_back("OnBackPressed " + gameObject().Name());
    if (closesOnBack) Close();
  }

  bool closesOnBack = true;
};

/// The same window with a slide fader in its layout.
class SlidingWindow : public PlainWindow {};
/// A plain window whose layout asks for a backdrop.
class BackdropWindow : public PlainWindow {};
/// A window closed by a click on its see-through backdrop.
class ClickAwayWindow : public PlainWindow {
 public:
  bool CloseOnBackgroundClick() const override { return true; }
  bool TransparentBack() const override { return true; }
};
/// A window that goes under the pop-up parent.
class PopWindow : public PlainWindow {
 public:
  bool IsPopup() const override { return true; }
};
/// A window nobody wrote a layout for.
class MissingWindow : public PlainWindow {};

struct CountOptions : IWindowOptions {
  explicit CountOptions(int value = 0) : Count(value) {}
  int Count;
};
struct OtherOptions : IWindowOptions {};

/// A window prepared from options.
class CountWindow : public Window<CountOptions> {
 public:
  std::shared_ptr<CountOptions> DefaultOptions() const override { return std::make_shared<CountOptions>(7); }
  void Prepare() override { Events().push_back("Prepare " + std::to_string(Options->Count)); }
};
/// The same, with a slide fader.
class SlidingCountWindow : public CountWindow {};

class FakeTutorialChecker : public ITutorialChecker {
 public:
  bool IsAnyTutorialRunning() const override { return running; }
  bool running = false;
};

inline std::string ReadResource(const std::string& relativePath) {
  std::ifstream file(std::string(MG_RESOURCES_DIR) + "/" + relativePath, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

inline std::string WindowLayout(const std::string& type, const std::string& extraComponents = "",
                                const std::string& windowFields = "{}") {
  return R"({ "name": ")" + type + R"(", "components": [ { "type": "RectTransform" }, )" + extraComponents +
         R"({ "type": ")" + type + R"(", "fields": )" + windowFields + " } ] }";
}

class WindowsTest : public ::testing::Test {
 protected:
  WindowsTest() {
    Events().clear();
    RegisterWindowComponents();
    ComponentRegistry::Register<PlainWindow>("PlainWindow");
    ComponentRegistry::Register<SlidingWindow>("SlidingWindow");
    ComponentRegistry::Register<BackdropWindow>("BackdropWindow");
    ComponentRegistry::Register<PopWindow>("PopWindow");
    ComponentRegistry::Register<ClickAwayWindow>("ClickAwayWindow");
    ComponentRegistry::Register<MissingWindow>("MissingWindow");
    ComponentRegistry::Register<CountWindow>("CountWindow");
    ComponentRegistry::Register<SlidingCountWindow>("SlidingCountWindow");

    for (const char* name : {"UiRootLocal", "UiRootGlobal", "UiBackground", "ExitWindow", "InfoPopUp"}) {
      resources.Write(std::string("UI/") + name + ".json", ReadResource(std::string("UI/") + name + ".json"));
    }
    const std::string slide = R"({ "type": "BottomUpFader", "fields": { "delta": 100, "duration": 0.2 } }, )";
    resources.Write("UI/PlainWindow.json", WindowLayout("PlainWindow"));
    resources.Write("UI/SlidingWindow.json", WindowLayout("SlidingWindow", slide));
    resources.Write("UI/BackdropWindow.json", WindowLayout("BackdropWindow", "", R"({ "showBackground": true })"));
    resources.Write("UI/PopWindow.json", WindowLayout("PopWindow"));
    resources.Write("UI/ClickAwayWindow.json", WindowLayout("ClickAwayWindow", slide));
    resources.Write("UI/CountWindow.json", WindowLayout("CountWindow"));
    resources.Write("UI/SlidingCountWindow.json", WindowLayout("SlidingCountWindow", slide));

    HostOptions options;
    options.resources = resources.Shared();
    options.clock = &clock;
    options.workers = 1;
    host = std::make_unique<Host>(options, std::make_unique<SdlHostBackend>());

    injector.Bind<Injector>().ToValue(injector);
    BindWindowStack(injector, host->Scenes(), tutorial);
    injector.Bind<GameStarted>().ToSingle();
    ContextViews::Of(host->Scenes()).SetInjector(&injector);
    builder = injector.Get<UiBuilder>().get();

    injector.Get<WindowOpening>()->AddListener(listener, [](Window<>* w) { Record("WindowOpening", w); });
    injector.Get<WindowOpened>()->AddListener(listener, [](Window<>* w) { Record("WindowOpened", w); });
    injector.Get<WindowClosing>()->AddListener(listener, [](Window<>* w) { Record("WindowClosing", w); });
    injector.Get<WindowClosed>()->AddListener(listener, [](Window<>* w) { Record("WindowClosed", w); });

    host->Scenes().CreateScene("Game");
    localRoot = &host->Scenes().Instantiate("UI/UiRootLocal");
  }

  ~WindowsTest() override {
    host->DestroyScenes();
    ContextViews::Of(host->Scenes()).SetInjector(nullptr);
  }

  static void Record(const char* what, Window<>* window) { Events().push_back(std::string(what) + " " + window->gameObject().Name()); }

  /// One frame, `seconds` after the previous one.
  void Step(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    host->RunFrame();
  }
  /// Presses and releases the back key within the next frame.
  void PressBack() {
    host->Dispatcher().Post([this] {
      host->GetInput().FeedKey(Key::Escape, true);
      host->GetInput().FeedKey(Key::Escape, false);
    });
    Step();
  }
  /// Names a window's object so the record tells windows apart.
  template <typename T>
  Handle<T> Open(const std::string& name, std::shared_ptr<IWindowOptions> options = nullptr, bool withBackground = false) {
    Handle<T> window = builder->CreateWindow<T>(UiRootType::Local, std::move(options), withBackground);
    if (window) window->gameObject().SetName(name);
    return window;
  }
  int Count(const std::string& event) const {
    int count = 0;
    for (const std::string& e : Events()) count += e == event ? 1 : 0;
    return count;
  }
  Transform& LocalWindows() { return *localRoot->transform().Find("Windows"); }

  TempResources resources;
  TestClock clock;
  FakeTutorialChecker tutorial;
  Lifetime listener;
  Injector injector;
  std::unique_ptr<Host> host;
  UiBuilder* builder = nullptr;
  GameObject* localRoot = nullptr;
  LogCapture log;
};

}  // namespace mg::test
