#pragma once
// A hint that pops in beside a button and shrinks away; showing it again while it
// animates gives it a punch instead. Subclasses say when to show it and what it does.
#include "core/context/ContextView.h"
#include "platform/reflect/Field.h"
#include "platform/scene/FieldCodecs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace mg {

class SmartHintButton : public ContextView {
 public:
  virtual void OnClick() = 0;

  void TryShow();
  void TryHide();
  bool IsActive() const { return isActive_; }

  /// The hint's object (set on the layout).
  Handle<GameObject> hintObject;

  static auto Describe() { return mg::Fields(mg::Field("hintObject", &SmartHintButton::hintObject)); }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  /// Starts listening to what shows or hides the hint.
  virtual void Subscribe() = 0;
  /// Runs every time the hint is shown.
  virtual void Init() = 0;
  virtual void Unsubscribe() = 0;

  void ViewStart() override { Subscribe(); }
  void OnDestroy() override;

  /// A tween of the subclass's own, rewound whenever the hint shows or hides.
  Tween moveTween;

 private:
  bool isActive_ = false;
};

}  // namespace mg
