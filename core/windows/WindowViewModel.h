#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/binding/ViewModel.h"

namespace mg {

/// The view model of a window: its layout binds texts to its properties and buttons to its commands.
class WindowViewModel : public ViewModel {
 public:
  using Handler = std::function<void(const PropertyValue&)>;

  /// Raises the change of a property (and of the properties that depend on it).
  void OnPropertyChanged(std::string_view name) { RaisePropertyChanged(name); }

  /// Registers a handler of a widget event that carries a value (an ad button's result, say)
  /// under a name; the widget's layout names the handler as a button names a command.
  void RegisterHandler(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
  bool HasHandler(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }
  /// Runs a handler with the event's value; false when no handler has that name.
  bool InvokeHandler(std::string_view name, const PropertyValue& value) {
    auto found = handlers_.find(name);
    if (found == handlers_.end() || !found->second) return false;
    // A copy: the handler may register others, or close the window.
    Handler handler = found->second;
    handler(value);
    return true;
  }

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace mg
