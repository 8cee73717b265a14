#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace mg {
namespace detail {
namespace {

constexpr double kTimeEpsilon = 1e-6;

}  // namespace

bool SequenceCore::Add(double at, const std::shared_ptr<TweenCore>& tween) {
  if (started || killed) {
    LogWarning("a sequence takes no more items once it has started");
    return false;
  }
  if (!tween || tween->killed || tween->started || tween->nested) {
    LogWarning("only a new tween that is in no other sequence can go into a sequence");
    return false;
  }
  for (std::shared_ptr<TweenCore> up = shared_from_this(); up; up = up->parent.lock()) {
    if (up == tween) {
      LogWarning("a sequence cannot hold itself");
      return false;
    }
    if (!up->nested) break;
  }
  if (tween->loops < 0) {
    LogWarning("an endless tween inside a sequence plays once");
    tween->loops = 1;
  }
  if (tween->speedBased) {
    LogWarning("inside a sequence a speed-based tween takes its speed as its duration");
    tween->speedBased = false;
    tween->duration = tween->speed;
  }
  tween->nested = true;
  tween->parent = weak_from_this();
  tween->Reschedule();  // from now on the sequence's timeline plays it
  Item item;
  item.start = std::max(at, 0.0);
  item.span = tween->delay + tween->FullDuration();
  item.tween = tween;
  duration = std::max(duration, item.start + item.span);
  lastStart = item.start;
  Insert(std::move(item));
  return true;
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
  if (started || killed) {
    LogWarning("a sequence takes no more items once it has started");
    return;
  }
  if (!callback) return;
  Item item;
  item.start = std::max(at, 0.0);
  item.callback = std::move(callback);
  duration = std::max(duration, item.start);
  lastStart = item.start;
  Insert(std::move(item));
}

void SequenceCore::Prepend(double interval) {
  if (started || killed) {
    LogWarning("a sequence takes no more items once it has started");
    return;
  }
  interval = std::max(interval, 0.0);
  for (auto& item : items_) item.start += interval;
  duration += interval;
}

void SequenceCore::Insert(Item item) {
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  items_.insert(at, std::move(item));
}

bool SequenceCore::HasTarget(const void* key) const {
  if (TweenCore::HasTarget(key)) return true;
  return std::any_of(items_.begin(), items_.end(), [key](const Item& item) {
    return item.tween && !item.tween->killed && item.tween->HasTarget(key);
  });
}

void SequenceCore::ResetTimeline() {
  TweenCore::ResetTimeline();
  for (auto& item : items_) {
    item.local = 0;
    item.fired = false;
    if (item.tween) item.tween->ResetTimeline();
  }
  applied_ = 0;
  appliedLoop_ = 0;
}

void SequenceCore::Render(int loop, double pos) {
  auto mapped = [this](int pass, double at) {
    const bool back = loopType == LoopType::Yoyo && pass % 2 == 1;
    // Linear time stays in double, so items placed on a frame boundary start on it.
    if (!curve && ease == Ease::Linear) return std::clamp(back ? duration - at : at, 0.0, duration);
    return std::clamp(duration * Progress(pass, at), 0.0, duration);
  };
  if (loop < appliedLoop_) appliedLoop_ = loop;  // an endless sequence completed: straight to the end
  while (appliedLoop_ < loop) {
    Walk(mapped(appliedLoop_, duration));
    if (killed) return;
    ++appliedLoop_;
    if (loopType != LoopType::Yoyo) {
      // A new pass plays the items again from the top; their values are not touched
      // until the pass reaches them.
      for (auto& item : items_) {
        item.local = 0;
        item.fired = false;
        if (item.tween) item.tween->ResetTimeline();
      }
      applied_ = 0;
    }
  }
  Walk(mapped(loop, pos));
}

void SequenceCore::Walk(double to) {
  // A long step stops at every item's start and end on the way, so callbacks and
  // tweens see each other in time order, not in the order they were added.
  std::vector<double> stops;
  const double low = std::min(applied_, to);
  const double high = std::max(applied_, to);
  for (const auto& item : items_) {
    for (double at : {item.start, item.start + item.span}) {
      if (at > low + kTimeEpsilon && at < high - kTimeEpsilon) stops.push_back(at);
    }
  }
  std::sort(stops.begin(), stops.end());
  if (to < applied_) std::reverse(stops.begin(), stops.end());
  for (double at : stops) {
    if (killed) return;
    WalkStep(at);
  }
  if (!killed) WalkStep(to);
}

void SequenceCore::WalkStep(double to) {
  const double from = applied_;
  if (to >= from) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (killed) return;
      Item& item = items_[i];
      if (item.start > to + kTimeEpsilon) break;
      if (item.callback) {
        if (!item.fired) {
          item.fired = true;
          Fire(item.callback);
        }
        continue;
      }
      if (!item.tween || item.tween->killed) continue;
      const double local = std::clamp(to - item.start, 0.0, item.span);
      if (local > item.local || (local >= item.span && !item.tween->complete)) Drive(item, local);
    }
  } else {
    for (std::size_t i = items_.size(); i-- > 0;) {
      if (killed) return;
      Item& item = items_[i];
      if (item.callback) {
        // Callbacks run on the way forward only; going back past one lets it run again.
        if (item.fired && item.start > to + kTimeEpsilon) item.fired = false;
        continue;
      }
      if (!item.tween || item.tween->killed || !item.tween->started) continue;
      const double local = std::clamp(to - item.start, 0.0, item.span);
      if (local < item.local) Drive(item, local);
    }
  }
  applied_ = to;
}

void SequenceCore::Drive(Item& item, double local) {
  item.local = local;
  // Keep the child alive through its own callbacks, whatever they do to the sequence.
  const std::shared_ptr<TweenCore> tween = item.tween;
  const double own = local - tween->delay;
  if (own < 0) {
    if (tween->started) tween->GotoTime(0);
    return;
  }
  if (!tween->EnsureStarted()) return;
  tween->GotoTime(own);
}

void SequenceCore::Release() {
  TweenCore::Release();
  for (auto& item : items_) {
    item.callback = nullptr;
    if (item.tween) item.tween->Kill(false);
  }
}

}  // namespace detail

detail::SequenceCore* Sequence::Building() const {
  return IsActive() ? static_cast<detail::SequenceCore*>(core_.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* core = Building()) core->Add(core->duration, tween.core_);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* core = Building()) core->Add(core->lastStart, tween.core_);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* core = Building()) core->Add(atSeconds, tween.core_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* core = Building()) {
    if (core->started) {
      LogWarning("a sequence takes no more items once it has started");
    } else {
      core->lastStart = core->duration;
      core->duration += std::max(0.0f, seconds);
    }
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* core = Building()) core->Prepend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* core = Building()) core->AddCallback(core->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* core = Building()) core->AddCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace mg
