#pragma once
// A picture that warns as steps run out (moves left before the blocks reach the line):
// Attention(maxStep, currentStep) with more than two steps left shows the default picture in
// white; with exactly two the low-level picture pulsing `first`; with fewer the high-level
// picture pulsing `second`. A pulse swings the colour between its two steps for ever
// (sine in and out); a new band stops the pulse before.
//
// Template type "AttentionView"; fields: view (path of the Image; this object's when left
// out), defaultSprite, lowLevelAttentionSprite, highLevelAttentionSprite (picture paths),
// first, second ({"FirstStep": colour, "SecondStep": colour, "Duration": seconds}).
#include <string>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/AttentionModel.h"

namespace mg {

class Image;

class AttentionView : public Component {
 public:
  Handle<Image> view;
  std::string defaultSprite;
  std::string lowLevelAttentionSprite;
  std::string highLevelAttentionSprite;
  AttentionModel first;
  AttentionModel second;

  void Attention(int maxStep, int currentStep);
  /// Whether a pulse is playing.
  bool IsPulsing() const { return tween_.IsActive(); }

  static auto Describe() {
    using C = AttentionView;
    return mg::Fields(mg::Field("view", &C::view), mg::Field("defaultSprite", &C::defaultSprite),
                      mg::Field("lowLevelAttentionSprite", &C::lowLevelAttentionSprite),
                      mg::Field("highLevelAttentionSprite", &C::highLevelAttentionSprite),
                      mg::Field("first", &C::first), mg::Field("second", &C::second));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void OnDestroy() override { tween_.Kill(); }

 private:
  Image* Target();
  void Pulse(Image& image, const AttentionModel& model);

  Tween tween_;
};

}  // namespace mg
