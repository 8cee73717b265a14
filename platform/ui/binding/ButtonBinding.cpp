/*
 * Forwards a button's click to a named view-model command. Configure or ReadFields settles the
 * button, and Listen subscribes to it. OnClick looks up the view model only when the click comes,
 * so a later change of view model needs no new subscription.
 */
#include "platform/ui/binding/ButtonBinding.h"

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Button.h"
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

// Subscribes even when there is no view model, so that a click still reaches OnClick and is logged
// there. Repeated calls rely on the signal ignoring a listener it already has.
void ButtonBinding::OnBound(ViewModel*) { Listen(); }

void ButtonBinding::OnClick() {
  ViewModel* viewModel = Source();
  if (viewModel == nullptr) {
    LogErrorF("Button '{}' clicked with no view model for command '{}'", gameObject().Name(), command_);
    return;
  }
  // False also covers a command registered with an empty function.
  if (!viewModel->InvokeCommand(command_)) {
    LogErrorF("Button '{}': the view model has no command '{}'", gameObject().Name(), command_);
  }
}

void ButtonBinding::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  if (command_.empty()) throw std::invalid_argument("field 'command' must be the name of a view-model command");
  if (!button_) button_ = Handle<Button>(GetComponent<Button>());
  if (!button_) {
    throw std::invalid_argument(
        "field 'object' must be the path of an object with a Button (or leave it out: this object's)");
  }
}

void ButtonBinding::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
