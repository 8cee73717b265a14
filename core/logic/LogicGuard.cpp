#include "core/logic/LogicGuard.h"

#include "core/installers/Priority.h"
#include "platform/async/WhenAll.h"

namespace mg {

void LogicGuard::Init() {
  LogicComponentStartedSignal->AddListener(*this, &LogicGuard::OnLogicComponentStarted);
  GameIsReloadingSignal->AddListener(*this, &LogicGuard::Reset);
}

void LogicGuard::OnLogicComponentStarted(LogicComponent* component) { components_.push_back(component); }

void LogicGuard::Reset() {
  for (LogicComponent* component : components_) component->CleanUp();
  components_.clear();
}

Task<void> LogicGuard::StartAllComponents() {
  std::vector<Task<void>> tasks;
  tasks.reserve(components_.size());
  // A copy: a component's start may announce another component.
  std::vector<LogicComponent*> components = components_;
  for (LogicComponent* component : components) {
    try {
      tasks.push_back(component->Start());
    } catch (...) {
      tasks.push_back(Task<void>::FromException(std::current_exception()));
    }
  }
  return WhenAll(tasks);
}

std::vector<ISaveable*> LogicGuard::Saveables() const {
  std::vector<ISaveable*> saveables;
  for (LogicComponent* component : components_) {
    if (auto* saveable = dynamic_cast<ISaveable*>(component)) saveables.push_back(saveable);
  }
  SortByPriority(saveables, [](const ISaveable* saveable) { return saveable->LoadPriority(); });
  return saveables;
}

}  // namespace mg
