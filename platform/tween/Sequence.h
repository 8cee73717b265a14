#pragma once
// A timeline of tweens and callbacks played as one tween. Items go in while it is
// being built, before it starts; a tween placed in a sequence is driven by it and its
// controls act on the sequence. Nested tweens read their start values when the
// sequence reaches them, so a chain of relative moves adds up.
// Errors: none thrown; an item that cannot go in returns false and logs a warning.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace mg {
namespace detail {

class SequenceCore : public TweenCore {
 public:
  /// A sequence's own ease is linear unless set, so its children's eases show as they are.
  SequenceCore() { ease = Ease::Linear; }

  /// Places a tween at a time; false (with a warning) when it cannot go in.
  bool Add(double at, const std::shared_ptr<TweenCore>& tween);
  /// Calls `callback` when the timeline passes `at` seconds.
  void AddCallback(double at, std::function<void()> callback);
  /// Adds a gap at the start, moving everything later.
  void Prepend(double interval);
  /// Where the last item or interval was placed (Join puts the next one there).
  double lastStart = 0;

  /// True when any child has the target; ResetTimeline also resets the children's.
  bool HasTarget(const void* key) const override;
  void ResetTimeline() override;

 protected:
  void Render(int loop, double pos) override;
  void RenderStart() override { Walk(0); }
  void Release() override;

 private:
  struct Item {
    double start = 0;
    double span = 0;  // the tween's delay and all its passes
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    double local = 0;   // the tween's position, delay included
    bool fired = false;  // the callback has run in this pass
  };
  void Insert(Item item);
  /// Moves the children from the last position to `to` (sequence time, 0 .. duration).
  void Walk(double to);
  /// One stretch of a walk, with no item starting or ending inside it.
  void WalkStep(double to);
  void Drive(Item& item, double local);

  std::vector<Item> items_;  // by start time, ties in the order added
  double applied_ = 0;
  int appliedLoop_ = 0;
};

}  // namespace detail

class Sequence : public Tween {
 public:
  /// A handle to no sequence: inactive, and every control does nothing (as Tween()).
  Sequence() = default;
  /// Made by TweenEngine::CreateSequence.
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

  /// Adds a tween after everything so far.
  Sequence& Append(const Tween& tween);
  /// Adds a tween at the same time as the last item added.
  Sequence& Join(const Tween& tween);
  /// Adds a tween at a time from the sequence's start (the sequence grows to fit it).
  Sequence& Insert(float atSeconds, const Tween& tween);
  /// Adds a wait after everything so far.
  Sequence& AppendInterval(float seconds);
  /// Adds a wait at the start, moving everything later.
  Sequence& PrependInterval(float seconds);
  /// A callback after everything so far (the sequence does not grow).
  Sequence& AppendCallback(std::function<void()> callback);
  /// A callback at a time from the sequence's start.
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  detail::SequenceCore* Building() const;
};

}  // namespace mg
