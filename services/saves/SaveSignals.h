#pragma once
// The save system's signals and the small types they carry.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/reflect/EnumNames.h"
#include "platform/signals/Signal.h"

namespace mg {

class SaveData;

enum class SaveType { OnThisFrame = 0, Soon = 1, Immediate = 2 };
enum class SaveBlockingContext { Initial = 0, Tutorial = 1, TrainerSequence = 2, Reloading = 3, Linking = 4 };
enum class SaveBehaviour { SaveDisabled = 0, SaveEnabled = 1 };

constexpr auto DescribeEnum(SaveBlockingContext) {
  using enum SaveBlockingContext;
  return EnumNames<SaveBlockingContext>({{Initial, "Initial"},
                                         {Tutorial, "Tutorial"},
                                         {TrainerSequence, "TrainerSequence"},
                                         {Reloading, "Reloading"},
                                         {Linking, "Linking"}});
}

/// How one save write ended. Completed once, on the main thread.
class Transaction {
 public:
  void CompleteSuccessfully() { Complete(true); }
  void CompleteWithError() { Complete(false); }
  bool IsCompleted() const { return completed_; }
  /// The outcome; read only after completion (std::logic_error before).
  bool IsSuccessful() const;
  bool IsFailed() const { return !IsSuccessful(); }
  /// Runs `callback` with the outcome once completed (at once when it already is).
  void OnCompleted(std::function<void(bool)> callback);

 private:
  void Complete(bool success);
  bool completed_ = false;
  bool success_ = false;
  std::vector<std::function<void(bool)>> callbacks_;
};

/// A component asks for a save.
class SaveRequested : public Signal<SaveType> {};
/// Blocks or unblocks saving for a context.
class ChangeSaveBehaviour : public Signal<SaveBehaviour, SaveBlockingContext> {};
/// A save was taken and must be written.
class SaveReady : public Signal<std::shared_ptr<SaveData>, std::shared_ptr<Transaction>> {};

}  // namespace mg
