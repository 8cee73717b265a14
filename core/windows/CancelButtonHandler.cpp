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
  // The topmost screen hears the back key; an overlay above it is no screen.
  const std::vector<Handle<Window<>>> open = UiBuilder->CurrentWindows();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (!it->Valid()) break;
    if ((*it)->IsOverlay()) continue;
    (*it)->OnBackPressed();
    return;
  }
  UiBuilder->CreateWindow<ExitWindow>(UiRootType::Local);
}

}  // namespace mg
