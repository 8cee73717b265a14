#include "ui/endgame/EndlessModeFeatureUnlockedPopUp.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

void EndlessModeFeatureUnlockedPopUp::Awake() {
  viewModel_ = std::make_shared<ViewModel>();
  viewModel_->RegisterCommand("Close", [this] { Close(); });
  DataContext* context = gameObject().GetComponent<DataContext>();
  if (context == nullptr) context = &gameObject().AddComponent<DataContext>();
  context->SetViewModel(viewModel_);
}

WaitUntil EndlessModeFeatureUnlockedPopUp::WaitForClose() const {
  // The flag outlives the pop-up, so a wait still pending when it is destroyed ends too.
  return WaitUntil{[closed = closed_] { return *closed; }};
}

void EndlessModeFeatureUnlockedPopUp::Close() {
  if (*closed_) return;
  *closed_ = true;
  if (stopAction) stopAction();
  Destroy(&gameObject());
}

}  // namespace mg
