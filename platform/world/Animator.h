#pragma once
// A small animation controller: named bool parameters and triggers select a state, and
// the state moves named float channels to its values over its duration, once or in a
// loop. Data-driven from the template; what it moves:
//   "alpha"      the opacity of every world drawable on the object (and below it, unless
//                includeChildren is false) and of a screen panel's CanvasGroup on the
//                object: 0 hidden .. 1 as drawn
//   "scale"      the object's local scale, as a multiple of its scale when it woke
//   "offsetY"    the object's local height above where it woke
//   "rotationY"  degrees turned about its local up from how it woke
//   any other    kept for code to read (GetFloat), e.g. to drive its own colours
// The animator owns the local pose channels it moves: put it on a visual child when code
// also moves or scales the object.
//
// Selection, each update: a trigger that was set plays its state (the first state whose
// "when" names it) to its end, then selection goes on; otherwise the first state whose
// bool parameter equals the state's "equals" plays; otherwise the first state with no
// "when". Entering a state starts each of its channels from where it is, so changes blend.
//
// Template type "Animator"; fields:
//   parameters: [ { "name": "danger", "type": "Bool", "value": false }, { "name": "Upgrade", "type": "Trigger" } ],
//   states: [ { "name": "Calm", "values": { "alpha": 0 }, "duration": 0.3 },
//             { "name": "Danger", "when": "danger", "values": { "alpha": 1 }, "from": { "alpha": 0.3 },
//               "duration": 0.5, "loop": "PingPong" },
//             { "name": "Upgrade", "when": "Upgrade", "values": { "scale": 1.25 }, "duration": 0.12,
//               "loop": "PingPong", "cycles": 2, "ease": "OutQuad" } ],
//   unscaledTime (false), includeChildren (true).
// See AnimatorState.h for each state's fields.
//
// Errors: a parameter name the animator does not have is ignored with a warning (once per
// name); GetBool of it is false. An unknown ease name fails the template.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/world/AnimatorState.h"

namespace mg {

class WorldDrawable;

class Animator : public Component {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  bool unscaledTime = false;
  bool includeChildren = true;

  /// Whether a parameter (bool or trigger) of that name is declared.
  bool HasParameter(std::string_view name) const;
  /// Sets a bool parameter; selection follows at the next update.
  void SetBool(std::string_view name, bool value);
  /// A bool parameter's value (its declared value until set).
  bool GetBool(std::string_view name) const;
  /// Sets a trigger: its state plays once from the next update.
  void SetTrigger(std::string_view name);
  /// Takes back a trigger that has not played yet.
  void ResetTrigger(std::string_view name);

  /// A channel's current value (its resting value before any state moved it).
  float GetFloat(std::string_view channel) const;
  /// The name of the state playing, or "" when none.
  std::string CurrentState() const;
  bool IsInState(std::string_view name) const { return CurrentState() == name; }
  /// True while a state is still moving its channels (false once it holds its values).
  bool IsMoving() const { return current_ >= 0 && !finished_; }

  /// Advances by seconds now (the component does it each update with the world's clock).
  void Step(float seconds);
  /// Finds the drawables "alpha" fades again (after children were added or removed).
  void RefreshTargets();

  /// Template fields, read and written through Describe() (see platform/scene/ComponentFields.h).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

  /// The template fields, in the order they are written.
  static auto Describe() {
    return Fields(Field("parameters", &Animator::parameters), Field("states", &Animator::states),
                  Field("unscaledTime", &Animator::unscaledTime), Field("includeChildren", &Animator::includeChildren));
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  const AnimatorParameter* FindParameter(std::string_view name) const;
  bool Known(std::string_view name, AnimatorParameterType type) const;
  /// The state to play now; fired tells a trigger chose it (it restarts even if playing).
  int Select(bool& fired);
  void Enter(int state);
  void Evaluate(float seconds);
  void Apply(const std::string& channel, float value);
  float Rest(const std::string& channel) const;

  std::map<std::string, bool, std::less<>> bools_;
  // The state the bool parameters choose (-1: none), kept until a bool or the states change:
  // selection runs every update and the bools change rarely. kUnknownChoice: work it out.
  static constexpr int kUnknownChoice = -2;
  int boolChoice_ = kUnknownChoice;
  std::set<std::string, std::less<>> triggers_;
  mutable std::set<std::string, std::less<>> warned_;
  std::vector<Ease> eases_;  // per state, read from the names
  int current_ = -1;
  bool currentIsTrigger_ = false;
  float time_ = 0;
  bool finished_ = false;
  // The finished state has set its values once more: until another state is entered each
  // update would set the same values again, so none is worked out.
  bool settled_ = false;
  std::map<std::string, float, std::less<>> channels_;
  std::map<std::string, float, std::less<>> entry_;
  glm::vec3 restScale_{1};
  glm::vec3 restPosition_{0};
  glm::quat restRotation_{1, 0, 0, 0};
  std::vector<Handle<WorldDrawable>> targets_;
  bool targetsFound_ = false;
};

}  // namespace mg
