#include "platform/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace mg {

namespace {
constexpr float kDegreesPerRadian = 57.295779513082320876f;

float AngleOf(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 d = to - from;
  return std::atan2(d.y, d.x) * kDegreesPerRadian;
}

// The shortest turn from one angle to another, in (-180, 180].
float WrapDegrees(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees <= -180.0f) degrees += 360.0f;
  return degrees;
}
}  // namespace

GestureRecognizer::GestureRecognizer(const GestureSettings& settings) : settings_(settings) {}

void GestureRecognizer::SetScreenSize(int width, int height) {
  scale_ = GestureSettings::ScaleFor(width, height);
}

GestureRecognizer::SubscriptionId GestureRecognizer::Subscribe(GestureType type, LifetimeWatch owner,
                                                               Listener listener) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= std::size(listeners_) || !listener) return 0;
  const SubscriptionId id = nextId_++;
  listeners_[index].push_back(
      std::make_shared<Subscription>(Subscription{id, std::move(owner), std::move(listener), true}));
  return id;
}

void GestureRecognizer::Unsubscribe(SubscriptionId id) {
  for (auto& list : listeners_) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if ((*it)->Id == id) {
        (*it)->Active = false;
        list.erase(it);
        return;
      }
    }
  }
}

int GestureRecognizer::ListenerCount(GestureType type) const {
  const auto index = static_cast<std::size_t>(type);
  if (index >= std::size(listeners_)) return 0;
  return static_cast<int>(std::count_if(listeners_[index].begin(), listeners_[index].end(),
                                        [](const auto& s) { return s->Active && s->Owner.Alive(); }));
}

bool GestureRecognizer::IsTouching(int fingerId) const {
  return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.FingerId == fingerId; });
}

GestureRecognizer::Touch* GestureRecognizer::Find(int fingerId) {
  for (auto& touch : touches_) {
    if (touch.FingerId == fingerId) return &touch;
  }
  return nullptr;
}

bool GestureRecognizer::OverUi(glm::vec2 point) const {
  return uiHitTester_ != nullptr && uiHitTester_->IsOverUi(point);
}

Gesture GestureRecognizer::Make(GestureType type, const Touch& touch, double time) const {
  Gesture g;
  g.Type = type;
  g.FingerId = touch.FingerId;
  g.TouchCount = static_cast<int>(touches_.size());
  g.StartPosition = touch.StartPosition;
  g.Position = touch.Position;
  g.StartTime = touch.StartTime;
  g.Time = time;
  g.StartedOverUi = touch.StartedOverUi;
  g.IsOverUi = OverUi(touch.Position);
  const glm::vec2 travel = touch.Position - touch.StartPosition;
  g.Swipe = SwipeDirectionOf(travel);
  g.SwipeLength = glm::length(travel);
  return g;
}

void GestureRecognizer::AddSample(Touch& touch, double time, glm::vec2 position) {
  touch.Samples.push_back({time, position});
  // Keep the newest sample that is older than the speed window, and everything after it.
  const double horizon = time - settings_.SwipeSpeedWindow;
  std::size_t keepFrom = 0;
  for (std::size_t i = 0; i < touch.Samples.size(); ++i) {
    if (touch.Samples[i].Time <= horizon) keepFrom = i;
  }
  if (keepFrom > 0) touch.Samples.erase(touch.Samples.begin(), touch.Samples.begin() + static_cast<long>(keepFrom));
}

float GestureRecognizer::ReleaseSpeed(const Touch& touch) const {
  if (touch.Samples.size() < 2) return 0.0f;
  const Sample& last = touch.Samples.back();
  const double horizon = last.Time - settings_.SwipeSpeedWindow;
  const Sample* reference = &touch.Samples.front();
  for (const auto& sample : touch.Samples) {
    if (sample.Time <= horizon) reference = &sample;
  }
  const double elapsed = std::max(last.Time - reference->Time, 1e-3);
  return static_cast<float>(glm::length(last.Position - reference->Position) / elapsed);
}

void GestureRecognizer::HandleDown(const PointerEvent& event) {
  if (Find(event.FingerId) != nullptr) {
    // The backend lost this finger's lift; end the old touch before the new one starts.
    PointerEvent lost = event;
    lost.Position = Find(event.FingerId)->Position;
    HandleEnd(lost, true);
  }
  Touch touch;
  touch.FingerId = event.FingerId;
  touch.StartPosition = touch.Position = touch.LastDragPosition = event.Position;
  touch.StartTime = touch.LastTime = event.Time;
  touch.StartedOverUi = OverUi(event.Position);
  touch.Samples.push_back({event.Time, event.Position});
  auto at = std::lower_bound(touches_.begin(), touches_.end(), event.FingerId,
                             [](const Touch& t, int id) { return t.FingerId < id; });
  at = touches_.insert(at, std::move(touch));
  Emit(Make(GestureType::TouchStart, *at, event.Time));
}

void GestureRecognizer::HandleMove(const PointerEvent& event) {
  Touch* touch = Find(event.FingerId);
  if (touch == nullptr) return;  // a hovering mouse or a finger we never saw go down
  if (touch->Position == event.Position) return;
  touch->Position = event.Position;
  touch->LastTime = std::max(touch->LastTime, event.Time);
  touch->PendingMove = true;
  AddSample(*touch, event.Time, event.Position);
}

void GestureRecognizer::FlushMove(Touch& touch) {
  if (!touch.PendingMove) return;
  touch.PendingMove = false;
  const float travelled = glm::length(touch.Position - touch.StartPosition);
  if (travelled > settings_.TapMaxDistance * scale_) touch.MovedFar = true;
  if (!touch.Dragging) {
    if (travelled < settings_.DragThreshold * scale_) return;
    touch.Dragging = true;
    Gesture start = Make(GestureType::DragStart, touch, touch.LastTime);
    start.Delta = touch.Position - touch.StartPosition;
    Emit(start);
  }
  if (touch.Position == touch.LastDragPosition) return;
  Gesture drag = Make(GestureType::Drag, touch, touch.LastTime);
  drag.Delta = touch.Position - touch.LastDragPosition;
  touch.LastDragPosition = touch.Position;
  Emit(drag);
}

void GestureRecognizer::HandleEnd(const PointerEvent& event, bool cancelled) {
  Touch* touch = Find(event.FingerId);
  if (touch == nullptr) return;
  if (!cancelled && touch->Position != event.Position) {
    touch->Position = event.Position;
    touch->PendingMove = true;
  }
  touch->LastTime = std::max(touch->LastTime, event.Time);
  if (cancelled) {
    touch->PendingMove = false;
  } else {
    AddSample(*touch, event.Time, touch->Position);
    FlushMove(*touch);
  }

  if (touch->Dragging) {
    Gesture end = Make(GestureType::DragEnd, *touch, event.Time);
    end.Cancelled = cancelled;
    end.Speed = cancelled ? 0.0f : ReleaseSpeed(*touch);
    Emit(end);
    if (!cancelled && end.Speed >= settings_.SwipeMinSpeed * scale_ &&
        end.SwipeLength >= settings_.SwipeMinLength * scale_) {
      Gesture swipe = end;
      swipe.Type = GestureType::SwipeEnd;
      Emit(swipe);
    }
  } else if (!cancelled && !touch->MovedFar && !touch->LongTapped &&
             event.Time - touch->StartTime <= settings_.TapMaxDuration) {
    Emit(Make(GestureType::Tap, *touch, event.Time));
  }
  Gesture up = Make(GestureType::TouchUp, *touch, event.Time);
  up.Cancelled = cancelled;
  Emit(up);

  const int id = touch->FingerId;
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.FingerId == id; }),
                 touches_.end());
}

void GestureRecognizer::UpdateTwoFingers(double now) {
  if (touches_.size() < 2) {
    twoFingers_ = {};
    return;
  }
  const Touch& a = touches_[0];
  const Touch& b = touches_[1];
  const float distance = glm::length(b.Position - a.Position);
  const float angle = AngleOf(a.Position, b.Position);
  const glm::vec2 mid = (a.Position + b.Position) * 0.5f;
  TwoFingerState& s = twoFingers_;
  if (s.FirstId != a.FingerId || s.SecondId != b.FingerId) {
    s = {};
    s.FirstId = a.FingerId;
    s.SecondId = b.FingerId;
    s.BaseDistance = s.LastDistance = distance;
    s.BaseAngle = s.LastAngle = angle;
    s.StartMid = mid;
    s.StartTime = std::max(a.StartTime, b.StartTime);
    return;
  }
  auto make = [&](GestureType type) {
    Gesture g;
    g.Type = type;
    g.FingerId = a.FingerId;
    g.TouchCount = static_cast<int>(touches_.size());
    g.StartPosition = s.StartMid;
    g.Position = mid;
    g.StartTime = s.StartTime;
    g.Time = now;
    g.StartedOverUi = a.StartedOverUi || b.StartedOverUi;
    g.IsOverUi = OverUi(mid);
    return g;
  };
  if (!s.Pinching && std::abs(distance - s.BaseDistance) >= settings_.PinchThreshold * scale_) s.Pinching = true;
  if (s.Pinching && distance != s.LastDistance) {
    Gesture pinch = make(GestureType::Pinch);
    pinch.PinchDelta = distance - s.LastDistance;
    pinch.PinchScale = s.LastDistance > 0.0f ? distance / s.LastDistance : 1.0f;
    Emit(pinch);
    s.LastDistance = distance;
  }
  if (!s.Twisting && std::abs(WrapDegrees(angle - s.BaseAngle)) >= settings_.TwistThreshold) s.Twisting = true;
  const float turn = WrapDegrees(angle - s.LastAngle);
  if (s.Twisting && turn != 0.0f) {
    Gesture twist = make(GestureType::Twist);
    twist.TwistDelta = turn;
    Emit(twist);
    s.LastAngle = angle;
  }
}

void GestureRecognizer::Update(std::span<const PointerEvent> events, double now) {
  for (const auto& event : events) {
    switch (event.Phase) {
      case PointerPhase::Down:
        HandleDown(event);
        break;
      case PointerPhase::Move:
        HandleMove(event);
        break;
      case PointerPhase::Up:
        HandleEnd(event, false);
        break;
      case PointerPhase::Cancel:
        HandleEnd(event, true);
        break;
      case PointerPhase::Scroll:
        break;  // the wheel is the UI's alone
    }
  }
  for (auto& touch : touches_) FlushMove(touch);
  UpdateTwoFingers(now);
  for (auto& touch : touches_) {
    if (!touch.Dragging && !touch.MovedFar && !touch.LongTapped && now - touch.StartTime >= settings_.LongTapTime) {
      touch.LongTapped = true;
      Emit(Make(GestureType::LongTap, touch, now));
    }
  }
  for (const auto& touch : touches_) Emit(Make(GestureType::TouchDown, touch, now));
  Dispatch();
}

void GestureRecognizer::Update(Input& input, double now) {
  const auto events = input.TakePointerEvents();
  Update(std::span<const PointerEvent>(events), now);
}

void GestureRecognizer::CancelAll(double now) {
  std::vector<int> ids;
  for (const auto& touch : touches_) ids.push_back(touch.FingerId);
  for (int id : ids) HandleEnd({id, PointerPhase::Cancel, Find(id)->Position, now}, true);
  twoFingers_ = {};
  Dispatch();
}

void GestureRecognizer::Dispatch() {
  if (dispatching_) return;  // gestures raised from inside a listener go out after the current ones
  dispatching_ = true;
  std::vector<std::shared_ptr<Subscription>> snapshot;
  for (std::size_t next = 0; next < outbox_.size(); ++next) {
    const Gesture gesture = outbox_[next];
    auto& list = listeners_[static_cast<std::size_t>(gesture.Type)];
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& s) { return !s->Owner.Alive(); }),
               list.end());
    if (list.empty()) continue;
    snapshot = list;
    for (const auto& subscription : snapshot) {
      if (!subscription->Active || !subscription->Owner.Alive()) continue;
      try {
        subscription->Callback(gesture);
      } catch (...) {
        LogCurrentException(fmt::format("{} listener", GestureTypeName(gesture.Type)));
      }
    }
  }
  outbox_.clear();
  dispatching_ = false;
}

}  // namespace mg
