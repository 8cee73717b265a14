#pragma once
// The data an Animator plays (see Animator.h): its parameters and its states.
// Errors: a value of the wrong shape is a read error of the Animator's fields.
#include <cstdint>
#include <map>
#include <string>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"

namespace mg {

enum class AnimatorParameterType : uint8_t { Bool, Trigger };
enum class AnimatorLoop : uint8_t { None, Restart, PingPong };

/// The names templates use for these values.
constexpr auto DescribeEnum(AnimatorParameterType) {
  using enum AnimatorParameterType;
  return EnumNames<AnimatorParameterType>({{Bool, "Bool"}, {Trigger, "Trigger"}});
}
/// Likewise for the loop modes.
constexpr auto DescribeEnum(AnimatorLoop) {
  using enum AnimatorLoop;
  return EnumNames<AnimatorLoop>({{None, "None"}, {Restart, "Restart"}, {PingPong, "PingPong"}});
}

/// A named switch: a bool that stays as set, or a trigger that plays its state once.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  /// A bool's value before anything sets it.
  bool value = false;

  friend bool operator==(const AnimatorParameter&, const AnimatorParameter&) = default;
  /// The template fields of one entry, in the order they are written.
  static auto Describe() {
    return Fields(Field("name", &AnimatorParameter::name), Field("type", &AnimatorParameter::type),
                  Field("value", &AnimatorParameter::value));
  }
};

/// A state: when it plays, the channels it moves and how.
struct AnimatorState {
  std::string name;
  /// The parameter that selects this state; empty for the state played when no other is.
  std::string when;
  /// The bool value that selects it (triggers select it when set).
  bool equals = true;
  /// Channel values the state moves to ("alpha", "scale", "offsetY", "rotationY" or any name).
  std::map<std::string, float> values;
  /// Where a looping state's legs start from; a channel not given starts where it was.
  std::map<std::string, float> from;
  /// Seconds of one leg (0: at once).
  float duration = 0.25f;
  AnimatorLoop loop = AnimatorLoop::None;
  /// Legs a looping state plays before it holds (0: for ever); a ping-pong of 2 goes there and back.
  int cycles = 0;
  /// The ease of each leg, by name ("Linear", "OutQuad", "InOutSine", ...).
  std::string ease = "InOutSine";

  friend bool operator==(const AnimatorState&, const AnimatorState&) = default;
  /// The template fields of one state, in the order they are written.
  static auto Describe() {
    using S = AnimatorState;
    return Fields(Field("name", &S::name), Field("when", &S::when), Field("equals", &S::equals),
                  Field("values", &S::values), Field("from", &S::from), Field("duration", &S::duration),
                  Field("loop", &S::loop), Field("cycles", &S::cycles), Field("ease", &S::ease));
  }
};

}  // namespace mg
