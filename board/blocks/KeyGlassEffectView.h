#pragma once
// The glass of a gem or key block: a ring of glints, one lit. As the cube rolls the lit
// glint steps along the ring so the light stays on the same side while the glass turns.
//
// Template type "KeyGlassEffectView"; fields: images (paths of the glint renderers, in ring
// order), index.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class WorldDrawable;

class KeyGlassEffectView : public Component {
 public:
  std::vector<Handle<WorldDrawable>> images;
  int index = 0;

  /// Before a roll: one glint on toward the defence (d.z < 0), else one back.
  void MoveNext(glm::vec3 direction);
  /// One update of a roll, e from 0 to 1: the lit glint fades in, the others out.
  void AnimateFade(float e);

  static auto Describe() {
    return mg::Fields(mg::Field("images", &KeyGlassEffectView::images),
                      mg::Field("index", &KeyGlassEffectView::index));
  }
  void ReadFields(const nlohmann::json& fields) override;

 protected:
  /// Starts as a finished roll leaves it: the glint at index lit, the others dark.
  void Awake() override { AnimateFade(1); }
};

}  // namespace mg
