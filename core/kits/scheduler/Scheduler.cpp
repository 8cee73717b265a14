/*
 * Keeps waiting actions in one list and runs the due ones from a check made on every update.
 * ScheduleIn turns its delay into a due time and passes it to ScheduleTo, which appends the entry
 * and shares it with the caller.
 */
#include "core/kits/scheduler/Scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"

namespace mg {

void Scheduler::PostConstruct() {
  Coroutines->PerformOnUpdate([this, watch = GetLifetime().Watch()] {
    if (watch.Alive()) Check();
  });
  GameIsReloadingSignal->AddListener(*this, &Scheduler::OnGameIsReloading);
}

std::shared_ptr<ScheduledAction> Scheduler::ScheduleIn(ScheduledAction::Duration delay, std::function<void()> action) {
  return ScheduleTo(Clock->UtcNow() + delay, std::move(action));
}

std::shared_ptr<ScheduledAction> Scheduler::ScheduleTo(UtcTime time, std::function<void()> action) {
  // The getter captures the clock and not the scheduler, so an entry kept by a caller depends only
  // on the clock staying alive.
  const IClock* clock = &Clock.Get();
  auto entry = std::make_shared<ScheduledAction>(time, [clock] { return clock->UtcNow(); }, std::move(action));
  actions_.push_back(entry);
  return entry;
}

void Scheduler::Check() {
  std::size_t index = actions_.size();
  while (index > 0) {
    --index;
    // This copy keeps the entry alive while its action runs, even if the action clears the list.
    std::shared_ptr<ScheduledAction> entry = actions_[index];
    if (entry->IsCanceled()) {
      actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(index));
      continue;
    }
    if (!entry->IsReady()) continue;
    try {
      entry->Invoke();
    } catch (...) {
      LogCurrentException("scheduled action");
    }
    // The action may have scheduled more (appended behind the walk) or emptied the list.
    if (auto it = std::find(actions_.begin(), actions_.end(), entry); it != actions_.end()) actions_.erase(it);
    // If the action at index 3 empties the list, index becomes 0 and the pass ends instead of
    // reading past the end.
    index = std::min(index, actions_.size());
  }
}

}  // namespace mg
