/*
 * Decides which view model applies at a point in the object tree and moves bindings over when that
 * changes. SetViewModel stores the new one and calls Rebind on the bindings below. Each of these
 * asks Find, which climbs from the binding's own object.
 */
#include "platform/ui/binding/DataContext.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/binding/BindingBase.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg {

void DataContext::SetViewModel(std::shared_ptr<ViewModel> viewModel) {
  viewModel_ = std::move(viewModel);
  // Needs the member set already, since each Rebind reads it through Find. Bindings under a nearer
  // context with its own view model keep that one, and after null an outer context may take over.
  for (BindingBase* binding : gameObject().GetComponentsInChildren<BindingBase>(true)) binding->Rebind();
}

std::shared_ptr<ViewModel> DataContext::Find(const GameObject& from) {
  for (const GameObject* at = &from; at != nullptr; at = at->Parent()) {
    if (at->IsDestroyed()) continue;
    for (DataContext* context : at->GetComponents<DataContext>()) {
      if (context->viewModel_) return context->viewModel_;
    }
  }
  return nullptr;
}

void DataContext::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
}

void BindingBase::Rebind() {
  if (IsDestroyed()) return;
  std::shared_ptr<ViewModel> found = DataContext::Find(gameObject());
  if (found == viewModel_) {
    OnBound(found.get());  // same source: still refresh, the window may have changed state
    return;
  }
  // Without this the old view model could go on calling this binding. It must precede the
  // assignment, which drops the reference to the old one.
  if (viewModel_) viewModel_->PropertyChanged.RemoveAllListeners(GetLifetime());
  viewModel_ = std::move(found);
  OnBound(viewModel_.get());
}

void BindingBase::OnDestroy() {
  if (viewModel_) viewModel_->PropertyChanged.RemoveAllListeners(GetLifetime());
  viewModel_.reset();
}

}  // namespace mg
