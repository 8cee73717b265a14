#pragma once
// Turns raw pointer events into gestures (touch start/down/up, drag start/drag/
// drag end, tap, long tap, swipe end, pinch, twist) and hands them to listeners
// subscribed per gesture type. Fed once per update, first thing in the frame,
// with the update's pointer events and the unscaled time.
//
// Within one update the gestures of each event come in event order; moves of a
// finger are merged into one drag per update. Then come pinch and twist, long
// taps, and a TouchDown for every finger still down. A touch that went down over
// UI is still reported, flagged `StartedOverUi`, so board input can skip it and
// UI code can still follow it.
// Errors: none thrown; a listener that throws is logged and skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/input/Gesture.h"
#include "platform/input/GestureSettings.h"
#include "platform/input/IUiHitTester.h"
#include "platform/input/PointerEvent.h"
#include "platform/lifetime/Lifetime.h"

namespace mg {

class Input;

class GestureRecognizer {
 public:
  using Listener = std::function<void(const Gesture&)>;
  using SubscriptionId = std::uint64_t;

  /// A recogniser with no listeners and a 1080-pixel screen until SetScreenSize; main thread only.
  explicit GestureRecognizer(const GestureSettings& settings = {});
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  /// Replaces the thresholds (reference pixels; scaled by the screen size).
  void SetSettings(const GestureSettings& settings) { settings_ = settings; }
  /// The thresholds in use.
  const GestureSettings& Settings() const { return settings_; }
  /// Sets the screen size in pixels; thresholds scale with its short side (1080 = 1:1).
  void SetScreenSize(int width, int height);
  /// Screen pixels per reference pixel.
  float PixelScale() const { return scale_; }
  /// Sets who answers "is this point over UI"; none means nothing is over UI.
  void SetUiHitTester(std::shared_ptr<const IUiHitTester> tester) { uiHitTester_ = std::move(tester); }

  /// Calls `listener` for every gesture of `type` while `owner` is alive, in subscription order.
  /// A listener added during a dispatch is first called for the next gesture.
  SubscriptionId Subscribe(GestureType type, LifetimeWatch owner, Listener listener);
  /// Ends a subscription at once (also in the middle of a dispatch); unknown ids are ignored.
  void Unsubscribe(SubscriptionId id);
  /// Live listeners of a gesture type (owners gone are not counted).
  int ListenerCount(GestureType type) const;

  /// Processes this update's pointer events (oldest first) at unscaled time `now` and
  /// dispatches the gestures. A listener that throws is logged and skipped.
  void Update(std::span<const PointerEvent> events, double now);
  /// Same, taking the events queued in `input`.
  void Update(Input& input, double now);
  /// Cancels every touch (a scene change, the app losing focus): DragEnd and TouchUp flagged
  /// `Cancelled`, no taps or swipes.
  void CancelAll(double now);

  /// Fingers down now.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  /// Whether that finger is down now.
  bool IsTouching(int fingerId) const;

 private:
  struct Sample {
    double Time;
    glm::vec2 Position;
  };
  struct Touch {
    int FingerId = 0;
    glm::vec2 StartPosition{0.0f};
    glm::vec2 Position{0.0f};
    glm::vec2 LastDragPosition{0.0f};
    double StartTime = 0.0;
    double LastTime = 0.0;
    bool StartedOverUi = false;
    bool Dragging = false;
    bool MovedFar = false;  // beyond the tap distance at some point
    bool LongTapped = false;
    bool PendingMove = false;
    std::vector<Sample> Samples;
  };
  struct Subscription {
    SubscriptionId Id;
    LifetimeWatch Owner;
    Listener Callback;
    bool Active = true;
  };
  struct TwoFingerState {
    int FirstId = -1;
    int SecondId = -1;
    float BaseDistance = 0.0f;
    float BaseAngle = 0.0f;
    float LastDistance = 0.0f;
    float LastAngle = 0.0f;
    glm::vec2 StartMid{0.0f};
    double StartTime = 0.0;
    bool Pinching = false;
    bool Twisting = false;
  };

  Touch* Find(int fingerId);
  void HandleDown(const PointerEvent& event);
  void HandleMove(const PointerEvent& event);
  void HandleEnd(const PointerEvent& event, bool cancelled);
  void FlushMove(Touch& touch);
  void UpdateTwoFingers(double now);
  void AddSample(Touch& touch, double time, glm::vec2 position);
  float ReleaseSpeed(const Touch& touch) const;
  Gesture Make(GestureType type, const Touch& touch, double time) const;
  bool OverUi(glm::vec2 point) const;
  void Emit(const Gesture& gesture) { outbox_.push_back(gesture); }
  void Dispatch();

  GestureSettings settings_;
  float scale_ = 1.0f;
  std::shared_ptr<const IUiHitTester> uiHitTester_;
  std::vector<Touch> touches_;  // sorted by finger id
  TwoFingerState twoFingers_;
  std::vector<std::shared_ptr<Subscription>> listeners_[static_cast<int>(GestureType::Count)];
  SubscriptionId nextId_ = 1;
  std::vector<Gesture> outbox_;
  bool dispatching_ = false;
};

}  // namespace mg
