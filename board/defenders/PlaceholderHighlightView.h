#pragma once
// The slot's highlight animations, bound to its flags: the highlight fades to the colour of
// what a drop would do (place, merge, or not possible) and back to clear, and the pulsing
// marker shows while the slot is an available drop target.
//
// Template type "PlaceholderHighlightView" (beside the DefenderPlaceholder); fields:
// placeColor, mergeColor, cantPlaceColor ("#RRGGBBAA"), targetBoost (alpha added while the
// slot is the drop target, 0.25), fadeDuration (seconds, 0.12).
#include <string>

#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class DefenderPlaceholder;

class PlaceholderHighlightView : public Component {
 public:
  Color placeColor = Color(0.45f, 0.95f, 0.55f, 0.45f);
  Color mergeColor = Color(1.0f, 0.82f, 0.25f, 0.6f);
  Color cantPlaceColor = Color(1.0f, 0.35f, 0.3f, 0.45f);
  float targetBoost = 0.25f;
  float fadeDuration = 0.12f;

  /// The colour the highlight shows for the slot's flags now.
  Color TargetColor() const;

  static auto Describe() {
    return mg::Fields(mg::Field("placeColor", &PlaceholderHighlightView::placeColor),
                      mg::Field("mergeColor", &PlaceholderHighlightView::mergeColor),
                      mg::Field("cantPlaceColor", &PlaceholderHighlightView::cantPlaceColor),
                      mg::Field("targetBoost", &PlaceholderHighlightView::targetBoost),
                      mg::Field("fadeDuration", &PlaceholderHighlightView::fadeDuration));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;

 private:
  void OnPropertyChanged(const std::string& propertyName);
  void Apply(bool animate);

  Handle<DefenderPlaceholder> slot_;
};

}  // namespace mg
