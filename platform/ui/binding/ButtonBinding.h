#pragma once
// Calls a view-model command by name when the button on its object (or on the
// object named by `object`) is clicked: {"type": "ButtonBinding", "fields":
// {"command": "OnPlayClicked"}}. A click with no view model, or naming a command
// the view model lacks, is logged as an error and does nothing else.
// Errors: an object with no Button throws std::invalid_argument when bound; a click with no view
// model or an unknown command is logged.
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/binding/BindingBase.h"

namespace mg {

class Button;

class ButtonBinding : public BindingBase {
 public:
  /// The name of the view model command a click runs.
  const std::string& Command() const { return command_; }
  /// Sets the command and the button (nullptr: the one on this object), for code.
  void Configure(std::string command, Button* button = nullptr);

  static auto Describe() {
    return mg::Fields(mg::Field("command", &ButtonBinding::command_), mg::Field("object", &ButtonBinding::button_));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnBound(ViewModel* viewModel) override;

 private:
  void Listen();
  void OnClick();

  std::string command_;
  Handle<Button> button_;
};

}  // namespace mg
