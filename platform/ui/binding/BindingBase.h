#pragma once
// Base of the layout components that tie an element to the view model of the
// nearest data context above them. Bound from Awake (or when a data context above
// gets a view model) until destroyed, also while its object is inactive, so a
// binding may switch its own object on and off.
// Errors: as Binding: a missing target throws std::invalid_argument when bound.
#include <memory>

#include "platform/scene/Component.h"

namespace mg {

class ViewModel;

class BindingBase : public Component {
 public:
  /// Finds the view model again and refreshes the element from it.
  void Rebind();
  /// The view model bound to, or nullptr.
  ViewModel* Source() const { return viewModel_.get(); }

 protected:
  void Awake() override { Rebind(); }
  void OnDestroy() override;
  /// Called whenever the binding is made again (with the same view model or a new one; null
  /// when there is none). Subscribing the same listener again is ignored by the signal.
  virtual void OnBound(ViewModel* viewModel) = 0;

 private:
  std::shared_ptr<ViewModel> viewModel_;
};

}  // namespace mg
