#include "core/context/ContextView.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/di/TypeName.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace mg {

ContextView::~ContextView() {
  if (views_ != nullptr) views_->Unregister(*this);
}

void ContextView::Awake() {
  views_ = &ContextViews::Of(Manager());
  views_->Register(*this);
}

void ContextView::Start() {
  if (!IsInjected()) {
    Injector* injector = views_ != nullptr ? views_->CurrentInjector() : nullptr;
    // The splash's views start before the root has made the context: they wait for it.
    if (injector == nullptr) {
      if (!registered_) throw std::logic_error("a context view started before the application context was mapped");
      startPending_ = true;
      return;
    }
    injector->Inject(*this);
  }
  ViewStart();
}

void ContextView::OnDestroy() {
  if (views_ != nullptr) views_->Unregister(*this);
}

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
