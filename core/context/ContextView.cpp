#include "core/context/ContextView.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/context/ContextViews.h"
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

}  // namespace mg
