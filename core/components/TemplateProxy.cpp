#include "core/components/TemplateProxy.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/binding/PropertyValue.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

void TemplateProxy::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void TemplateProxy::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void TemplateProxy::Awake() {
  awake_ = true;
  BindingBase::Awake();
  Apply();
}

void TemplateProxy::OnBound(ViewModel* viewModel) {
  if (viewModel == nullptr || property.empty()) return;
  viewModel->PropertyChanged.AddListener(*this, &TemplateProxy::OnPropertyChanged);
  if (viewModel->HasProperty(property)) IsVisible(PropertyToBool(viewModel->GetProperty(property)));
}

void TemplateProxy::OnPropertyChanged(const std::string& name) {
  ViewModel* viewModel = Source();
  if (viewModel != nullptr && name == property) IsVisible(PropertyToBool(viewModel->GetProperty(property)));
}

void TemplateProxy::IsVisible(bool visible) {
  isVisible_ = visible;
  if (awake_) Apply();
}

void TemplateProxy::Apply() {
  if (!isVisible_) {
    if (GameObject* made = go_.Get()) Manager().Destroy(*made);
    go_ = Handle<GameObject>();
    return;
  }
  if (go_ || templatePath.empty()) return;
  try {
    go_ = Handle<GameObject>(&Manager().Instantiate(templatePath, &transform()));
  } catch (const std::exception& error) {
    // A missing template leaves the space empty rather than taking the screen down.
    LogErrorF("TemplateProxy can not make {}: {}", templatePath, error.what());
  }
}

}  // namespace mg
