/*
 * Tracks one operation's progress and end, and runs the waiting callbacks once it finishes.
 * Callbacks registered earlier run in order of registration; later ones run at once. An exception
 * from a callback is logged, so it reaches neither the caller nor the next callback.
 */
#include "platform/async/AsyncOperation.h"

#include <algorithm>

#include <exception>

#include "platform/log/Log.h"

namespace mg {
namespace {

void RunGuarded(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogException(error);
  } catch (...) {
    LogCurrentException("operation completion");
  }
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback, LifetimeWatch owner) {
  if (!callback) return;
  if (done_) {
    if (owner.Alive()) RunGuarded(callback);
    return;
  }
  callbacks_.emplace_back(std::move(owner), std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
  if (!done_) progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Finish(std::string error) {
  if (done_) return;
  progress_ = 1.0f;
  // Set before the callbacks run, so one that calls OnCompleted again is served at once and one
  // that calls Finish again has no effect.
  done_ = true;
  error_ = std::move(error);
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& [owner, callback] : callbacks) {
    if (owner.Alive()) RunGuarded(callback);
  }
}

}  // namespace mg
