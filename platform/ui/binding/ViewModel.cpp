/*
 * Keeps stored and computed properties by name, along with the commands. SetProperty stores a
 * value first and then calls RaisePropertyChanged, which follows dependents_ outwards and
 * dispatches each name it reaches. Listeners can therefore read the new value back with
 * GetProperty.
 */
#include "platform/ui/binding/ViewModel.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace mg {

void ViewModel::SetProperty(std::string_view name, PropertyValue value) {
  auto found = properties_.find(name);
  if (found == properties_.end()) {
    properties_.emplace(std::string(name), Property{std::move(value), nullptr});
    RaisePropertyChanged(name);
    return;
  }
  if (found->second.getter) throw std::logic_error(fmt::format("view model property '{}' is computed", name));
  // Equality covers the kind as well as the value: a double 5.0 over a whole 5 counts as a change.
  if (found->second.value == value) return;
  found->second.value = std::move(value);
  RaisePropertyChanged(name);
}

void ViewModel::RegisterProperty(std::string name, Getter getter, std::vector<std::string> dependsOn) {
  // Uses name before the next line moves it away. Registering replaces a stored property of the
  // same name and raises no change.
  for (const std::string& dependency : dependsOn) AddDependency(name, dependency);
  properties_[std::move(name)] = Property{{}, std::move(getter)};
}

void ViewModel::AddDependency(std::string_view name, std::string_view dependency) {
  auto& list = dependents_[std::string(dependency)];
  if (std::find(list.begin(), list.end(), name) == list.end()) list.emplace_back(name);
}

PropertyValue ViewModel::GetProperty(std::string_view name) const {
  auto found = properties_.find(name);
  if (found == properties_.end()) return {};
  // A getter runs on every read; its result is not kept.
  return found->second.getter ? found->second.getter() : found->second.value;
}

bool ViewModel::HasProperty(std::string_view name) const { return properties_.find(name) != properties_.end(); }

bool ViewModel::IsWritable(std::string_view name) const {
  auto found = properties_.find(name);
  return found != properties_.end() && !found->second.getter;
}

void ViewModel::RaisePropertyChanged(std::string_view name) {
  // Breadth first from the changed property; a cycle of declarations raises each name once.
  std::vector<std::string> order{std::string(name)};
  std::set<std::string, std::less<>> seen{std::string(name)};
  // The list grows while it is walked, hence the index. If Label depends on CanBuy and CanBuy on
  // Gems, a change of Gems gives Gems, CanBuy, Label.
  for (size_t i = 0; i < order.size(); ++i) {
    auto found = dependents_.find(order[i]);
    if (found == dependents_.end()) continue;
    for (const std::string& dependent : found->second) {
      if (seen.insert(dependent).second) order.push_back(dependent);
    }
  }
  // Dispatching waits until the order is complete, so a listener that adds dependencies cannot
  // disturb the walk.
  for (const std::string& changed : order) PropertyChanged.Dispatch(changed);
}

void ViewModel::RegisterCommand(std::string name, std::function<void()> command) {
  commands_[std::move(name)] = std::move(command);
}

bool ViewModel::HasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }

bool ViewModel::InvokeCommand(std::string_view name) {
  auto found = commands_.find(name);
  if (found == commands_.end() || !found->second) return false;
  // A copy, so a command that re-registers commands does not pull itself out from under the call.
  auto command = found->second;
  command();
  return true;
}

}  // namespace mg
