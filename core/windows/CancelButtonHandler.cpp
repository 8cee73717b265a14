#include "core/windows/CancelButtonHandler.h"

#include "core/windows/ExitWindow.h"
#include "platform/scene/SceneManager.h"
#include "platform/input/Input.h"

namespace mg {

void CancelButtonHandler::ViewStart() {
  if (input_ == nullptr) {
    input_ = Manager().FindService<Input>();
  }
  GameStarted->AddListener(*this, &CancelButtonHandler::OnGameStarted);
}

void CancelButtonHandler::Update() {
  if (handleBack && input_ != nullptr && input_->GetButtonDown(Input::CancelButton)) BackPressed();
}

void CancelButtonHandler::BackPressed() {
  if (TutorialChecker->IsAnyTutorialRunning()) return;
  const std::vector<Handle<Window<>>> open = UiBuilder->CurrentWindows();
  if (open.empty() || !open.back().Valid()) {
    UiBuilder->CreateWindow<ExitWindow>(UiRootType::Local);
    return;
  }
  open.back()->OnBackPressed();
}

}  // namespace mg
