#pragma once
// Shows a view-model property on an element, kept up to date as the property
// changes. Targets:
//   "text"         a Text's string: the value's text, or `format` filled with it
//                  ("{0:N0} gems"; C#-style format texts);
//   "fillAmount"   an Image's fill amount (a number, clamped to [0, 1]);
//   "color"        a Graphic's colour (a colour value or "#RRGGBBAA" text);
//   "alpha"        a CanvasGroup's alpha, else a Graphic's;
//   "active"       the object's active flag (true shows);
//   "interactable" a Selectable's flag, else a CanvasGroup's;
//   "value"        a Slider's value (two-way: dragging writes the property back);
//   "isOn"         a Toggle's state (two-way: clicking writes the property back);
//   "scale"        the object's local scale, the number on every axis (a looping pulse).
// `invert` flips bool targets. `object` names the target object by a path relative
// to the binding's own (default: the same object).
// Errors: a target the object lacks throws std::invalid_argument when bound; a bad format text is
// logged.
#include <string>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/binding/BindingBase.h"
#include "platform/ui/binding/PropertyValue.h"

namespace mg {

class Binding : public BindingBase {
 public:
  enum class Target { Text, FillAmount, Color, Alpha, Active, Interactable, Value, IsOn, Scale };
  friend constexpr auto DescribeEnum(Target) {
    using enum Target;
    return mg::EnumNames<Target>({{Text, "text"}, {FillAmount, "fillAmount"}, {Color, "color"}, {Alpha, "alpha"},
                                     {Active, "active"}, {Interactable, "interactable"}, {Value, "value"},
                                     {IsOn, "isOn"}, {Scale, "scale"}});
  }

  /// Sets what to bind (for bindings made in code; layouts use the fields).
  void Configure(std::string property, Target target, GameObject* object = nullptr, std::string format = {},
                 bool invert = false);
  /// The view model property bound and the element part it drives.
  const std::string& Property() const { return property_; }
  Target GetTarget() const { return target_; }
  /// Writes the current property value to the element.
  void Refresh();

  static auto Describe() {
    return mg::Fields(mg::Field("property", &Binding::property_), mg::Field("target", &Binding::target_),
                      mg::Property("object", &Binding::ObjectHandle, &Binding::SetObjectHandle),
                      mg::Field("format", &Binding::format_).OmitAtDefault(), mg::Field("invert", &Binding::invert_));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnBound(ViewModel* viewModel) override;

 private:
  Handle<GameObject> ObjectHandle() const { return objectSet_ ? object_ : Handle<GameObject>(); }
  void SetObjectHandle(Handle<GameObject> object) {
    object_ = object;
    objectSet_ = true;
  }
  GameObject* TargetObject() const;
  void Validate() const;
  void OnPropertyChanged(const std::string& name);
  void OnSliderChanged(float value);
  void OnToggleChanged(bool value);
  void WriteBack(PropertyValue value);

  std::string property_;
  Target target_ = Target::Text;
  Handle<GameObject> object_;
  bool objectSet_ = false;
  std::string format_;
  bool invert_ = false;
  bool formatFailed_ = false;
  bool listening_ = false;  // to the element, for two-way targets
};

}  // namespace mg
