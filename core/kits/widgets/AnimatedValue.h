#pragma once
// A number on a text element that counts to its new value (cubic ease-out over `speed`
// seconds). A change while it counts finishes the running count first.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"

namespace mg {

class Text;

class AnimatedValue : public Component {
 public:
  /// Seconds a count takes (0.1 to 5).
  float speed = 1.0f;
  /// After each count, with the text showing the value.
  Signal<> AnimationComplete;

  int Value() const { return amount_; }
  void Value(int value) { Add(value - amount_); }
  void Add(int delta);
  float TimeToAnimate() const { return speed; }
  int CurrentValue() const { return curValue_; }

  static auto Describe() { return mg::Fields(mg::Field("speed", &AnimatedValue::speed)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Awake() override;

 private:
  int amount_ = 0;
  int curValue_ = 0;
  Handle<Text> text_;
};

}  // namespace mg
