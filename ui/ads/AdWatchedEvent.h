#pragma once
// The event an ad button raises when its ad has ended, with the ad's result. Windows hear it
// in code (Subscribe with an owner) or by naming a handler in the button's layout field
// "onAdWatched" that they registered with RegisterAdWatchedHandler.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/contracts/AdWatchResult.h"
#include "core/windows/WindowViewModel.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class AdWatchedEvent {
 public:
  /// Adds a handler that runs on every Raise while `owner` lives.
  void Subscribe(LifetimeWatch owner, std::function<void(AdWatchResult)> handler) {
    if (handler && owner.Alive()) handlers_.push_back({std::move(owner), std::move(handler)});
  }
  /// Runs the handlers subscribed before this call whose owners live, in subscription order.
  void Raise(AdWatchResult result) {
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& entry : snapshot) {
      if (entry.owner.Alive()) entry.handler(result);
    }
  }

 private:
  struct Entry {
    LifetimeWatch owner;
    std::function<void(AdWatchResult)> handler;
  };
  std::vector<Entry> handlers_;
};

/// Registers a window's handler of an ad button's result under `name` (the value the button's
/// "onAdWatched" field names).
inline void RegisterAdWatchedHandler(WindowViewModel& viewModel, std::string name,
                                     std::function<void(AdWatchResult)> handler) {
  viewModel.RegisterHandler(std::move(name), [handler = std::move(handler)](const PropertyValue& value) {
    handler(static_cast<AdWatchResult>(static_cast<int>(PropertyToDouble(value))));
  });
}

}  // namespace mg
