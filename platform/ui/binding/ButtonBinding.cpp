#include "platform/ui/binding/ButtonBinding.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/UiFields.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

void ButtonBinding::Configure(std::string command, Button* button) {
  command_ = std::move(command);
  button_ = Handle<Button>(button != nullptr ? button : GetComponent<Button>());
  if (!button_) throw std::invalid_argument("a button binding needs a Button");
  Listen();
}

void ButtonBinding::Listen() {
  if (Button* button = button_.Get()) button->onClick.AddListener(*this, &ButtonBinding::OnClick);
}

void ButtonBinding::OnBound(ViewModel*) { Listen(); }

void ButtonBinding::OnClick() {
  ViewModel* viewModel = Source();
  if (viewModel == nullptr) {
    LogErrorF("Button '{}' clicked with no view model for command '{}'", gameObject().Name(), command_);
    return;
  }
  if (!viewModel->InvokeCommand(command_)) {
    LogErrorF("Button '{}': the view model has no command '{}'", gameObject().Name(), command_);
  }
}

void ButtonBinding::ReadFields(const nlohmann::json& fields) {
  UiFields reader(fields, *this);
  reader.Read("command", command_);
  if (command_.empty()) reader.Fail("command", "the name of a view-model command");
  Button* button = nullptr;
  if (Transform* object = reader.ReadPath("object")) {
    button = object->gameObject().GetComponent<Button>();
  } else {
    button = GetComponent<Button>();
  }
  if (button == nullptr) reader.Fail("object", "the path of an object with a Button (or leave it out: this object's)");
  button_ = Handle<Button>(button);
  reader.Finish();
}

void ButtonBinding::WriteFields(nlohmann::json& fields) const { fields["command"] = command_; }

}  // namespace mg
