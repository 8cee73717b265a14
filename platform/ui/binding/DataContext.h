#pragma once
// Holds the view model of a window (or of a part of one). Bindings below use the
// nearest data context above them that has a view model; setting one rebinds every
// binding below, inactive ones included, so a window may set its view model after
// its layout was built.
// Errors: none here; a binding that cannot bind reports it (see Binding).
#include <memory>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class ViewModel;

class DataContext : public Component {
 public:
  /// The view model shared with the bindings below (null: they are unbound). Setting one rebinds
  /// every binding below at once, inactive ones included.
  const std::shared_ptr<ViewModel>& GetViewModel() const { return viewModel_; }
  void SetViewModel(std::shared_ptr<ViewModel> viewModel);

  /// The view model of the nearest data context at or above an object that has one, or nullptr.
  static std::shared_ptr<ViewModel> Find(const GameObject& from);

  static auto Describe() { return mg::Fields(); }
  /// The layout's fields (a value of the wrong shape throws, naming each such field; an unknown one
  /// warns).
  void ReadFields(const nlohmann::json& fields) override;

 private:
  std::shared_ptr<ViewModel> viewModel_;
};

}  // namespace mg
