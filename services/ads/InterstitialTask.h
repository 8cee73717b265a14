#pragma once
// A task that asks for an interstitial at a placement, made from its designer data. Carried
// with the per-placement kit; nothing in the game derives from it.
#include <memory>
#include <string>

#include "platform/signals/Signal.h"

namespace mg {

class InterstitialTaskData;

class InterstitialTask {
 public:
  virtual ~InterstitialTask() = default;
  /// Raised with the placement when the task wants an interstitial.
  Signal<std::string>& ShowAd() { return showAd_; }
  std::string Id;
  std::shared_ptr<InterstitialTaskData> TaskData;
  virtual void Subscribe() {}
  virtual void UnSubscribe() {}
  void TryShowAd(const std::string& placement) { showAd_.Dispatch(placement); }

 private:
  Signal<std::string> showAd_;
};

/// A task whose data is a `T`, cast once and kept.
template <typename T>
class InterstitialTaskOf : public InterstitialTask {
 public:
  std::shared_ptr<T> Data() {
    if (!data_) data_ = std::dynamic_pointer_cast<T>(TaskData);
    return data_;
  }

 private:
  std::shared_ptr<T> data_;
};

/// The designer data of a task; makes the task.
class InterstitialTaskData : public std::enable_shared_from_this<InterstitialTaskData> {
 public:
  virtual ~InterstitialTaskData() = default;
  virtual std::shared_ptr<InterstitialTask> GenerateTask() = 0;
};

/// Data that makes a new `TTask` holding it.
template <typename TTask>
class InterstitialTaskDataOf : public InterstitialTaskData {
 public:
  std::shared_ptr<InterstitialTask> GenerateTask() override {
    auto task = std::make_shared<TTask>();
    task->TaskData = shared_from_this();
    return task;
  }
};

}  // namespace mg
