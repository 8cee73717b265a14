#include "core/context/ContextViews.h"

#include <algorithm>
#include <vector>

#include "core/context/ContextView.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace mg {

ContextViews& ContextViews::Of(SceneManager& scenes) { return scenes.Service<ContextViews>(); }

void ContextViews::SetInjector(Injector* injector) {
  injector_ = injector;
  if (injector == nullptr) return;
  std::vector<ContextView*> waiting;
  waiting.swap(waiting_);
  for (ContextView* view : waiting) {
    view->registered_ = false;
    injector->Inject(*view);
  }
  for (ContextView* view : waiting) {
    if (!view->startPending_) continue;
    view->startPending_ = false;
    // Like a host callback: one failing view must not stop the context's start.
    try {
      view->ViewStart();
    } catch (...) {
      LogCurrentException("a view's start");
    }
  }
}

void ContextViews::Register(ContextView& view) {
  if (injector_ != nullptr) {
    injector_->Inject(view);
    return;
  }
  if (!view.registered_) {
    view.registered_ = true;
    waiting_.push_back(&view);
  }
}

void ContextViews::Unregister(ContextView& view) {
  if (!view.registered_) return;
  view.registered_ = false;
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), &view), waiting_.end());
}

}  // namespace mg
