/*
 * Carries values between one named view-model property and one element. Configure or ReadFields
 * sets the fields and checks the target; a Rebind then finds the view model and calls OnBound,
 * which subscribes to both sides and ends in Refresh. Later changes arrive by name in
 * OnPropertyChanged and are drawn by Refresh, while a player's change to a slider or toggle runs
 * the other way through WriteBack. Refresh sets those two without notifying, which keeps the two
 * directions from feeding each other.
 */
#include "platform/ui/binding/Binding.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

void Binding::Configure(std::string property, Target target, GameObject* object, std::string format, bool invert) {
  property_ = std::move(property);
  target_ = target;
  if (object != nullptr) {
    object_ = Handle<GameObject>(object);
    objectSet_ = true;
  }
  format_ = std::move(format);
  invert_ = invert;
  // Clears the latch Refresh sets on a bad format, so the new text gets its own try.
  formatFailed_ = false;
  // Throws before Rebind, so a missing widget stops the call before it subscribes to anything; the
  // fields above keep their new values even then.
  Validate();
  Rebind();
}

GameObject* Binding::TargetObject() const {
  // objectSet_ tells a named object that is gone, which gives null, from one never named, which
  // means this object. Testing the handle alone would turn a lost target into writes to the
  // binding's own object.
  if (objectSet_) return object_.Get();
  return &gameObject();
}

void Binding::Validate() const {
  GameObject* object = TargetObject();
  if (object == nullptr) throw std::invalid_argument("the bound object is gone");
  bool ok = true;
  const char* needs = "";
  switch (target_) {
    case Target::Text: ok = object->GetComponent<Text>() != nullptr; needs = "a Text"; break;
    case Target::FillAmount: ok = object->GetComponent<Image>() != nullptr; needs = "an Image"; break;
    case Target::Color: ok = object->GetComponent<Graphic>() != nullptr; needs = "an Image or a Text"; break;
    case Target::Alpha:
      ok = object->GetComponent<CanvasGroup>() != nullptr || object->GetComponent<Graphic>() != nullptr;
      needs = "a CanvasGroup, an Image or a Text";
      break;
    case Target::Active: break;
    case Target::Interactable:
      ok = object->GetComponent<Selectable>() != nullptr || object->GetComponent<CanvasGroup>() != nullptr;
      needs = "a Button, Toggle, Slider or CanvasGroup";
      break;
    case Target::Value: ok = object->GetComponent<Slider>() != nullptr; needs = "a Slider"; break;
    case Target::IsOn: ok = object->GetComponent<Toggle>() != nullptr; needs = "a Toggle"; break;
    case Target::Scale: break;
  }
  if (!ok) throw std::invalid_argument(fmt::format("binding '{}' needs {} on '{}'", property_, needs, object->Name()));
}

// Runs on every Rebind, so it must tolerate repeats: the signal ignores a listener it already has,
// and listening_ guards the element's side. The element is subscribed to even with a null view
// model, since WriteBack looks the source up when the change comes.
void Binding::OnBound(ViewModel* viewModel) {
  if (viewModel != nullptr) {
    viewModel->PropertyChanged.AddListener(*this, &Binding::OnPropertyChanged);
  }
  GameObject* object = TargetObject();
  if (!listening_ && object != nullptr) {
    // Two-way targets report the player's changes back to the view model.
    if (target_ == Target::Value) {
      if (auto* slider = object->GetComponent<Slider>()) {
        slider->onValueChanged.AddListener(*this, &Binding::OnSliderChanged);
        listening_ = true;
      }
    } else if (target_ == Target::IsOn) {
      if (auto* toggle = object->GetComponent<Toggle>()) {
        toggle->onValueChanged.AddListener(*this, &Binding::OnToggleChanged);
        listening_ = true;
      }
    }
  }
  Refresh();
}

void Binding::OnPropertyChanged(const std::string& name) {
  if (name == property_) Refresh();
}

void Binding::OnSliderChanged(float value) { WriteBack(double(value)); }

// Undoes the flip Refresh applies: with invert_, a property of true shows the toggle off, and
// switching it on stores false.
void Binding::OnToggleChanged(bool value) { WriteBack(invert_ ? !value : value); }

void Binding::WriteBack(PropertyValue value) {
  ViewModel* viewModel = Source();
  // Computed properties are skipped because SetProperty throws for them, and unknown names because
  // it would create them.
  if (viewModel == nullptr || !viewModel->IsWritable(property_)) return;
  // A whole-number property stays one when a slider writes it back.
  if (std::holds_alternative<std::int64_t>(viewModel->GetProperty(property_))) {
    // A slider at 2.6 stores 3, and halves round away from zero. Storing the double would change
    // the property's kind, and later writes would no longer be rounded.
    if (const double* d = std::get_if<double>(&value)) value = static_cast<std::int64_t>(std::llround(*d));
  }
  viewModel->SetProperty(property_, std::move(value));
}

void Binding::Refresh() {
  ViewModel* viewModel = Source();
  GameObject* object = TargetObject();
  if (viewModel == nullptr || object == nullptr || property_.empty()) return;
  const PropertyValue value = viewModel->GetProperty(property_);
  // Unequal acts as exclusive or: invert_ flips the value when true and keeps it when false. A
  // property not there yet counts as false, so inverted it gives true.
  const bool flag = PropertyToBool(value) != invert_;
  switch (target_) {
    case Target::Text: {
      auto* text = object->GetComponent<Text>();
      if (text == nullptr) return;
      if (format_.empty() || formatFailed_) {
        text->SetText(PropertyToText(value));
        return;
      }
      try {
        // A text argument only views the string, so value has to stay alive until the formatting
        // is done.
        const CsFormatArg args[] = {PropertyToFormatArg(value)};
        text->SetText(CsFormatList(*CurrentNumberCulture(), format_, args));
      } catch (const FormatError& error) {
        // Reported once; the plain value keeps the label readable.
        formatFailed_ = true;
        LogErrorF("Binding '{}' on '{}': bad format '{}': {}", property_, object->Name(), format_, error.what());
        text->SetText(PropertyToText(value));
      }
      return;
    }
    case Target::FillAmount:
      if (auto* image = object->GetComponent<Image>()) image->SetFillAmount(float(PropertyToDouble(value)));
      return;
    case Target::Color:
      if (auto color = PropertyToColor(value)) {
        if (auto* graphic = object->GetComponent<Graphic>()) graphic->SetColor(*color);
      }
      return;
    case Target::Alpha:
      // The group wins when both are present, and the graphic's own alpha is then left alone.
      if (auto* group = object->GetComponent<CanvasGroup>()) {
        group->SetAlpha(float(PropertyToDouble(value)));
      } else if (auto* graphic = object->GetComponent<Graphic>()) {
        graphic->SetAlpha(float(PropertyToDouble(value)));
      }
      return;
    case Target::Active:
      object->SetActive(flag);
      return;
    case Target::Interactable:
      if (auto* selectable = object->GetComponent<Selectable>()) {
        selectable->SetInteractable(flag);
      } else if (auto* group = object->GetComponent<CanvasGroup>()) {
        group->SetInteractable(flag);
      }
      return;
    case Target::Value:
      // A notifying setter would come back through OnSliderChanged and store the value narrowed to
      // float: 0.1 would return as about 0.1000000015.
      if (auto* slider = object->GetComponent<Slider>()) slider->SetValueWithoutNotify(float(PropertyToDouble(value)));
      return;
    case Target::IsOn:
      if (auto* toggle = object->GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(flag);
      return;
    case Target::Scale: {
      // A property the view model does not have yet must not shrink the element to nothing.
      if (std::holds_alternative<std::monostate>(value)) return;
      const float scale = float(PropertyToDouble(value));
      object->transform().SetLocalScale({scale, scale, scale});
      return;
    }
  }
}

void Binding::ReadFields(const nlohmann::json& fields) {
  // Comes first because the checks below need the property name and target it fills in. Nothing is
  // subscribed here; that waits for the next Rebind.
  ReadComponentFields(fields, *this);
  if (property_.empty()) throw std::invalid_argument("field 'property' must be the name of a view-model property");
  Validate();
}

void Binding::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
