#pragma once
// The moments of a counting text's animation that a layout can hook: it was asked to count
// (OnInit), the count begins after its delay (OnStart) and it reached its target (OnComplete).
// OnDisable is carried for layouts that name it; nothing raises it.
//
// Template type "AnimationTriggers"; fields: OnInit, OnStart, OnComplete, OnDisable (each a
// list of view-model commands, see LayoutEvent.h).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "ui/widgets/LayoutEvent.h"

namespace mg {

class AnimationTriggers : public Component {
 public:
  LayoutEvent OnInit;
  LayoutEvent OnStart;
  LayoutEvent OnComplete;
  LayoutEvent OnDisable;

  /// Raises the event from this object (its commands go to the data context above it).
  void Raise(LayoutEvent& event) { event.Raise(gameObject()); }

  static auto Describe() {
    return mg::Fields(mg::Field("OnInit", &AnimationTriggers::OnInit), mg::Field("OnStart", &AnimationTriggers::OnStart),
                      mg::Field("OnComplete", &AnimationTriggers::OnComplete),
                      mg::Field("OnDisable", &AnimationTriggers::OnDisable));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
