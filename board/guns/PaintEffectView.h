#pragma once
// A paint splat left on a block a bullet struck. The block places a copy of the bullet's
// splat template on itself, sets `color` and calls Init with the number of splats it
// already carries, so later splats draw over earlier ones.
//
// Template type "PaintEffectView"; fields: color, animationTime, randomRotationAxis [x, y, z],
// randomOffset [x, y], center [x, y], scale [x, y] (default [1, 1]), spots (mask or image
// names). The splat's renderer is the MeshRenderer on its object or below it.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace mg {

class PaintEffectView : public Component {
 public:
  /// Set by the block before Init.
  Color color = colors::White;
  /// Kept with the template; nothing reads it.
  float animationTime = 0;
  /// Kept with the template; nothing reads it.
  glm::vec3 randomRotationAxis{0};
  /// The largest random shift of the splat on its texture.
  glm::vec2 randomOffset{0};
  /// The base shift.
  glm::vec2 center{0};
  /// The size of the splat on the texture.
  glm::vec2 scale{1, 1};
  /// The splat shapes, one picked per splat.
  std::vector<std::string> spots;
  /// The shift Init chose.
  glm::vec2 selectedOffset{0};

  /// Shows the splat (activating its object): a random shape and shift, `color`, and a
  /// render queue `order` places above the block's earlier splats.
  void Init(int order);

  static auto Describe() {
    return mg::Fields(mg::Field("color", &PaintEffectView::color),
                      mg::Field("animationTime", &PaintEffectView::animationTime),
                      mg::Field("randomRotationAxis", &PaintEffectView::randomRotationAxis),
                      mg::Field("randomOffset", &PaintEffectView::randomOffset),
                      mg::Field("center", &PaintEffectView::center),
                      mg::Field("scale", &PaintEffectView::scale),
                      mg::Field("spots", &PaintEffectView::spots));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;
};

}  // namespace mg
