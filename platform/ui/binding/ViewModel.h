#pragma once
// The state a window shows, by property name, and the actions its buttons call,
// by command name. Changing a property raises PropertyChanged with its name and
// then with the name of every property declared to depend on it (directly or
// through others, each once), so a derived text refreshes with its inputs.
//
//   class ShopViewModel : public ViewModel {
//    public:
//     ShopViewModel() {
//       SetProperty("Gems", std::int64_t{0});
//       RegisterProperty("CanBuy", [this] { return PropertyToDouble(GetProperty("Gems")) >= 100; }, {"Gems"});
//       RegisterCommand("OnBuyClicked", [this] { Buy(); });
//     }
//   };
// Errors: setting a computed property throws std::logic_error; running an unknown command returns
// false.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lifetime/Lifetime.h"
#include "platform/signals/Signal.h"
#include "platform/ui/binding/PropertyValue.h"

namespace mg {

class ViewModel : public LifetimeOwner {
 public:
  using Getter = std::function<PropertyValue()>;

  /// Not copyable: bindings and listeners hold on to the one instance.
  ViewModel() = default;
  virtual ~ViewModel() = default;
  ViewModel(const ViewModel&) = delete;
  ViewModel& operator=(const ViewModel&) = delete;

  /// Raised with a property's name after it changed.
  Signal<std::string> PropertyChanged;

  /// Stores a value; raises the change (and the dependents') only when it differs.
  /// Throws std::logic_error for a property that has a getter.
  void SetProperty(std::string_view name, PropertyValue value);
  /// A property computed by a getter, raised again whenever one of `dependsOn` changes.
  void RegisterProperty(std::string name, Getter getter, std::vector<std::string> dependsOn = {});
  /// Declares that `name` changes whenever `dependency` does (for stored or computed properties).
  void AddDependency(std::string_view name, std::string_view dependency);
  /// The current value (getter or stored); nothing for an unknown name.
  PropertyValue GetProperty(std::string_view name) const;
  bool HasProperty(std::string_view name) const;
  /// True for stored properties, which views may write (two-way bindings).
  bool IsWritable(std::string_view name) const;
  /// Raises the change of a property and its dependents (after a getter's inputs changed).
  void RaisePropertyChanged(std::string_view name);

  /// Registers a parameterless action under a name (a button binding's command).
  void RegisterCommand(std::string name, std::function<void()> command);
  bool HasCommand(std::string_view name) const;
  /// Runs a command; false when no command has that name.
  bool InvokeCommand(std::string_view name);

 private:
  struct Property {
    PropertyValue value;
    Getter getter;
  };
  std::map<std::string, Property, std::less<>> properties_;
  std::map<std::string, std::vector<std::string>, std::less<>> dependents_;  // dependency -> who depends on it
  std::map<std::string, std::function<void()>, std::less<>> commands_;
};

}  // namespace mg
