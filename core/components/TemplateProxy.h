#pragma once
// Makes an object from a template under its own object while visible and destroys it
// when hidden, so a costly part of a screen exists only while it is shown. Layout fields:
// "template" (resource path), "isVisible", and "property": a bool of the view model
// that drives IsVisible.
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/ui/binding/BindingBase.h"

namespace mg {

class TemplateProxy : public BindingBase {
 public:
  /// The resource path of the template made while visible.
  std::string templatePath;
  /// The view-model property followed; empty: only code sets IsVisible.
  std::string property;

  /// The last value written.
  bool IsVisible() const { return isVisible_; }
  /// True makes one object from the template under this object when none exists; false
  /// destroys the made object. Without an active object the object is made when it wakes.
  void IsVisible(bool visible);
  /// The made object, or null.
  GameObject* MadeObject() const { return go_.Get(); }

  static auto Describe() {
    return mg::Fields(mg::Field("template", &TemplateProxy::templatePath),
                      mg::Field("isVisible", &TemplateProxy::isVisible_),
                      mg::Field("property", &TemplateProxy::property));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;
  void OnBound(ViewModel* viewModel) override;

 private:
  void OnPropertyChanged(const std::string& name);
  void Apply();

  bool isVisible_ = false;
  bool awake_ = false;
  Handle<GameObject> go_;
};

}  // namespace mg
