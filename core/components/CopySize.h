#pragma once
// Follows another rectangle's size, plus a margin: a background that grows with the
// label it sits behind. The margin (twice additionalWidth across, twice
// additionalHeight down) applies only while the goal is wider than 0, so an empty
// goal gives an empty copy. Size changes ease in over 0.1 s; while this rectangle is
// being tweened (by its own resize or anything else) it waits.
#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace mg {

class RectTransform;

class CopySize : public Component {
 public:
  static constexpr float kResizeSeconds = 0.1f;

  Handle<RectTransform> goal;
  float additionalHeight = 50;
  float additionalWidth = 50;
  bool copyHeight = false;
  bool copyWidth = true;

  /// The size this rectangle should have now, from the goal's; its own size without a goal.
  glm::vec2 TargetSize() const;

  static auto Describe() {
    return mg::Fields(mg::Field("goal", &CopySize::goal),
                      mg::Field("additionalHeight", &CopySize::additionalHeight),
                      mg::Field("additionalWidth", &CopySize::additionalWidth),
                      mg::Field("copyHeight", &CopySize::copyHeight),
                      mg::Field("copyWidth", &CopySize::copyWidth));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Handle<RectTransform> rectTransform;
  Tween resize;
};

}  // namespace mg
