#pragma once
#include <string_view>

#include "platform/ui/binding/ViewModel.h"

namespace mg {

/// The view model of a window: its layout binds texts to its properties and buttons to its commands.
class WindowViewModel : public ViewModel {
 public:
  /// Raises the change of a property (and of the properties that depend on it).
  void OnPropertyChanged(std::string_view name) { RaisePropertyChanged(name); }
};

}  // namespace mg
