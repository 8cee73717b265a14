#pragma once
// The hit-point labels on the six faces of a block's cube. The cube rolls, so the label
// objects change faces: the fields always name the face a label is on now. During a roll
// the side labels fade toward targetTextFadeAlpha and the label coming out on top fades in.
//
// Template type "BlockViewTexts"; fields: up, down, left, right, fwd, back (paths of the
// labels on the +y, -y, -x, +x, +z and -z faces), targetTextFadeAlpha.
#include <array>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class AnimationCurve;
class WorldText;

class BlockViewTexts : public Component {
 public:
  Handle<WorldText> up, down, left, right, fwd, back;
  float targetTextFadeAlpha = 0.5f;

  /// Before a roll along x: the side labels become the top and bottom ones.
  void MoveSide();
  /// Before a roll along z (z the step's sign): the front and back labels become the top and bottom ones.
  void MoveFWD(float z);
  /// One update of a roll, e from 0 to 1.
  void AnimateFade(float e);
  /// Pulses the top and bottom labels to 1.2 times their size, shaped by curve.
  void AnimateScale(const AnimationCurve& curve, float duration);

  static auto Describe() {
    return mg::Fields(mg::Field("up", &BlockViewTexts::up),
                      mg::Field("down", &BlockViewTexts::down),
                      mg::Field("left", &BlockViewTexts::left),
                      mg::Field("right", &BlockViewTexts::right),
                      mg::Field("fwd", &BlockViewTexts::fwd),
                      mg::Field("back", &BlockViewTexts::back),
                      mg::Field("targetTextFadeAlpha", &BlockViewTexts::targetTextFadeAlpha));
  }
  void ReadFields(const nlohmann::json& fields) override;

 private:
  std::array<WorldText*, 6> All() const;
  /// Turns the top and bottom labels to face the cube's centre.
  void FaceCentre(glm::vec3 upHint);
};

}  // namespace mg
