#include "core/context/AppRoot.h"

#include "core/context/ContextViews.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace mg {

namespace {
bool inited = false;
bool applicationQuitCalled = false;
}  // namespace

AppRoot::AppRoot(HostServices host, AppComposition composition)
    : CoroutinerContextView(*host.routines, *host.dispatcher), host_(host), composition_(std::move(composition)) {}

AppRoot::~AppRoot() { UnmapContext(); }

bool AppRoot::Inited() { return inited; }

void AppRoot::ResetProcessState() {
  inited = false;
  applicationQuitCalled = false;
}

void AppRoot::Awake() {
  views_ = &ContextViews::Of(Manager());
  Manager().DontDestroyOnLoad(gameObject());
  context_ = std::make_unique<AppContext>(*this, host_, std::move(composition_));
  inited = true;
}

void AppRoot::Start() {
  // The host runs in the background at 60 updates a second already; the context starts here.
  context_->Start();
}

void AppRoot::QuitHook() {
  if (applicationQuitCalled) return;
  applicationQuitCalled = true;
  LogInfo("App is shutting down, bye!");
}

void AppRoot::OnApplicationQuit() { QuitHook(); }

void AppRoot::OnDestroy() {
  UnmapContext();
  QuitHook();
}

void AppRoot::UnmapContext() {
  if (views_ != nullptr && context_ && views_->CurrentInjector() == &context_->InjectionBinder()) {
    views_->SetInjector(nullptr);
  }
}

}  // namespace mg
