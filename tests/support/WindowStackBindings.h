#pragma once
// What every window test binds before it builds a window: the scenes, the window stack's
// signals, the quit request, the tutorial's check and the builder that is also the checker.
#include "core/windows/ITutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/WindowSignals.h"
#include "platform/di/Injector.h"
#include "platform/scene/SceneManager.h"

namespace mg::test {

inline void BindWindowStack(Injector& injector, SceneManager& scenes, ITutorialChecker& tutorial) {
  injector.Bind<SceneManager>().ToValue(scenes);
  injector.Bind<WindowOpening>().ToSingle();
  injector.Bind<WindowOpened>().ToSingle();
  injector.Bind<WindowClosing>().ToSingle();
  injector.Bind<WindowClosed>().ToSingle();
  injector.Bind<QuitFromApp>().ToSingle();
  injector.Bind<ITutorialChecker>().ToValue(tutorial);
  injector.Bind<UiBuilder, IWindowsChecker>().ToSingle<UiBuilder>();
}

}  // namespace mg::test
