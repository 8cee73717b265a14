/*
 * Plays named states that drive float channels such as alpha and scale. Each Update runs Step,
 * which selects a state from the triggers and bools, enters it if it changed or was fired, and
 * evaluates its channels. Evaluate stores changed values in channels_ and passes them to Apply,
 * which writes them to the object. Awake must capture the rest pose first, because the transform
 * channels are applied relative to it.
 */
#include "platform/world/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/Transform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/world/WorldDrawable.h"
#include "platform/scene/ComponentFields.h"
#include "platform/world/WorldSystem.h"

namespace mg {

void Animator::ReadFields(const nlohmann::json& fields) {
  ReadComponentFields(fields, *this);
  // Clears the cached decisions, so the states just read are selected and evaluated afresh.
  settled_ = false;
  boolChoice_ = kUnknownChoice;
  for (const AnimatorState& state : states) {
    Ease ease;
    if (!EaseFromName(state.ease, ease))
      throw std::invalid_argument("field 'states': state '" + state.name + "' has no ease called '" + state.ease + "'");
  }
}

void Animator::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

void Animator::Awake() {
  for (const AnimatorParameter& p : parameters)
    if (p.type == AnimatorParameterType::Bool) bools_.emplace(p.name, p.value);
  boolChoice_ = kUnknownChoice;
  const Transform& t = transform();
  restScale_ = t.LocalScale();
  restPosition_ = t.LocalPosition();
  restRotation_ = t.LocalRotation();
}

void Animator::Update() { Step(WorldSystem::Of(Manager()).DeltaTime(unscaledTime)); }

const AnimatorParameter* Animator::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

bool Animator::HasParameter(std::string_view name) const { return FindParameter(name) != nullptr; }

bool Animator::Known(std::string_view name, AnimatorParameterType type) const {
  const AnimatorParameter* p = FindParameter(name);
  if (p != nullptr && p->type == type) return true;
  // Warns once per name, so a wrong call made every frame does not flood the log.
  if (warned_.emplace(name).second) {
    LogWarningF("Animator on '{}' has no {} parameter '{}'", gameObject().Name(),
                type == AnimatorParameterType::Bool ? "bool" : "trigger", name);
  }
  return false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!Known(name, AnimatorParameterType::Bool)) return;
  auto found = bools_.find(name);
  if (found == bools_.end()) {
    bools_.emplace(std::string(name), value);
    boolChoice_ = kUnknownChoice;
  } else if (found->second != value) {
    found->second = value;
    // Only a real change drops the cached choice; setting the same value again costs no new
    // search.
    boolChoice_ = kUnknownChoice;
  }
}

bool Animator::GetBool(std::string_view name) const {
  if (!Known(name, AnimatorParameterType::Bool)) return false;
  auto found = bools_.find(name);
  if (found != bools_.end()) return found->second;
  // Before Awake has filled bools_, the declared default answers; Known has already ensured that
  // the parameter exists.
  return FindParameter(name)->value;
}

void Animator::SetTrigger(std::string_view name) {
  if (Known(name, AnimatorParameterType::Trigger)) triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (Known(name, AnimatorParameterType::Trigger)) {
    auto found = triggers_.find(name);
    if (found != triggers_.end()) triggers_.erase(found);
  }
}

float Animator::Rest(const std::string& channel) const {
  // The neutral value of a channel not yet driven: 1 for alpha and scale, 0 for the rest, such as
  // offsets and angles.
  return channel == "alpha" || channel == "scale" ? 1.0f : 0.0f;
}

float Animator::GetFloat(std::string_view channel) const {
  auto found = channels_.find(channel);
  if (found != channels_.end()) return found->second;
  return Rest(std::string(channel));
}

std::string Animator::CurrentState() const {
  return current_ >= 0 && current_ < int(states.size()) ? states[current_].name : std::string();
}

int Animator::Select(bool& fired) {
  fired = false;
  // A trigger nobody listens to is dropped, so it cannot fire long after it was set.
  while (!triggers_.empty()) {
    // Copied because the erase on the next line destroys the stored string. Triggers not reached
    // before a match stay pending for a later Step.
    const std::string trigger = *triggers_.begin();
    triggers_.erase(triggers_.begin());
    for (int i = 0; i < int(states.size()); ++i) {
      if (states[i].when == trigger) {
        currentIsTrigger_ = true;
        fired = true;
        return i;
      }
    }
  }
  // A state started by a trigger holds until it finishes, whatever the bools say. One that loops
  // for ever with a positive duration never finishes, so only another trigger replaces it.
  if (currentIsTrigger_ && current_ >= 0 && !finished_) return current_;
  currentIsTrigger_ = false;
  if (boolChoice_ != kUnknownChoice) return boolChoice_;
  int fallback = -1;
  for (int i = 0; i < int(states.size()); ++i) {
    const AnimatorState& state = states[i];
    if (state.when.empty()) {
      // The first state without a condition is the fallback wherever it stands in the list. Among
      // the others the first match wins: if states 1 and 2 both match, 1 is chosen, and fallback 0
      // only if neither does.
      if (fallback < 0) fallback = i;
      continue;
    }
    auto value = bools_.find(state.when);
    if (value != bools_.end() && value->second == state.equals) return boolChoice_ = i;
  }
  return boolChoice_ = fallback;
}

void Animator::Enter(int state) {
  current_ = state;
  time_ = 0;
  finished_ = false;
  settled_ = false;
  entry_.clear();
  if (state < 0) return;
  auto start = [this](const std::string& channel) {
    auto found = channels_.find(channel);
    // Records where each channel stands now, so an interrupted state blends onwards without a
    // jump.
    entry_[channel] = found != channels_.end() ? found->second : Rest(channel);
  };
  for (const auto& [channel, value] : states[state].values) start(channel);
  for (const auto& [channel, value] : states[state].from) start(channel);
}

void Animator::Step(float seconds) {
  if (eases_.size() != states.size()) {
    eases_.assign(states.size(), Ease::InOutSine);
    for (std::size_t i = 0; i < states.size(); ++i) EaseFromName(states[i].ease, eases_[i]);
  }
  bool fired = false;
  const int next = Select(fired);
  // A fired trigger restarts its state even if that state is already current.
  if (next != current_ || fired) Enter(next);
  if (current_ < 0 || settled_) return;
  Evaluate(std::max(0.0f, seconds));
}

void Animator::Evaluate(float seconds) {
  const AnimatorState& state = states[current_];
  const Ease ease = eases_[current_];
  const float d = state.duration;
  int leg = 0;
  float t = 1;
  if (d > 0 && !finished_) {
    time_ += seconds;
    const bool forever = state.loop != AnimatorLoop::None && state.cycles <= 0;
    // A state looping for ever keeps its time small, keeping the parity of its legs.
    if (forever && state.loop == AnimatorLoop::PingPong && time_ >= 3 * d) time_ = d + std::fmod(time_ - d, 2 * d);
    if (forever && state.loop == AnimatorLoop::Restart && time_ >= 2 * d) time_ = d + std::fmod(time_ - d, d);
    // Cycles count single legs, so a ping-pong of 2 goes there and back once; 0 legs here means no
    // end.
    const int legs = state.loop == AnimatorLoop::None ? 1 : (forever ? 0 : state.cycles);
    leg = int(time_ / d);
    t = time_ / d - float(leg);
    // A long frame can overshoot the end, so the last leg is pinned at its finish. With d = 0.5
    // and 2 cycles, time 1.1 gives leg 2, which becomes leg 1 at t = 1.
    if (legs > 0 && leg >= legs) {
      leg = legs - 1;
      t = 1;
      finished_ = true;
    }
  } else {
    finished_ = true;
    settled_ = true;  // what follows gives the same values at every later update
    // An even number of ping-pong legs ends back at the start value, so the resting leg must be an
    // odd one.
    if (state.loop == AnimatorLoop::PingPong && state.cycles > 0 && state.cycles % 2 == 0) leg = 1;
  }
  const float k = EaseValue(ease, t);
  for (const auto& [channel, target] : state.values) {
    const float entry = entry_.count(channel) ? entry_.at(channel) : Rest(channel);
    const auto fromIt = state.from.find(channel);
    const float from = fromIt != state.from.end() ? fromIt->second : entry;
    // With entry 0.3, from 0 and target 1, the first leg runs 0.3 to 1 and a restart runs 0 to 1;
    // a ping-pong's second leg runs 1 to 0.
    float a = leg == 0 ? entry : from, b = target;
    if (state.loop == AnimatorLoop::PingPong && leg % 2 == 1) {
      a = target;
      b = from;
    }
    const float value = a + (b - a) * k;
    auto current = channels_.find(channel);
    // An unchanged value is not written again, but a channel's first value is applied even if it
    // equals the rest value.
    if (current != channels_.end() && current->second == value) continue;
    channels_[channel] = value;
    Apply(channel, value);
  }
}

void Animator::RefreshTargets() {
  // Apply runs this search once, on the first alpha write; drawables added afterwards are not
  // faded until it is called again.
  targets_.clear();
  std::vector<WorldDrawable*> found =
      includeChildren ? gameObject().GetComponentsInChildren<WorldDrawable>(true) : gameObject().GetComponents<WorldDrawable>();
  for (WorldDrawable* drawable : found) targets_.emplace_back(drawable);
  targetsFound_ = true;
}

void Animator::Apply(const std::string& channel, float value) {
  Transform& t = transform();
  if (channel == "alpha") {
    if (!targetsFound_) RefreshTargets();
    for (const Handle<WorldDrawable>& target : targets_)
      if (WorldDrawable* drawable = target.Get()) drawable->SetOpacity(value);
    // A screen panel fades through its canvas group.
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->SetAlpha(value);
  } else if (channel == "scale") {
    // Computed from the rest pose rather than the current one, so frames do not accumulate: rest
    // scale 2 at value 0.5 gives 1 every time. A channel name not handled here moves nothing, but
    // GetFloat can still read it.
    t.SetLocalScale(restScale_ * value);
  } else if (channel == "offsetY") {
    t.SetLocalPosition(restPosition_ + glm::vec3(0, value, 0));
  } else if (channel == "rotationY") {
    t.SetLocalRotation(restRotation_ * AngleAxis(value, {0, 1, 0}));
  }
}

}  // namespace mg
