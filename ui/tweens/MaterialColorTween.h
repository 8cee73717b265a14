#pragma once
// The colour property of a renderer's own material, as the material tween players drive
// it: the renderer on the player's object gets its own copy of its material (so the tween
// never recolours every renderer sharing it), and a tween reads and writes the named colour.
#include <string>

#include <glm/vec4.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace mg {

class Material;
class MeshRenderer;
class TweenEngine;

class MaterialColorTween {
 public:
  /// The renderer found on the object at Bind; null: every call does nothing.
  MeshRenderer* Renderer() const { return renderer_.Get(); }
  /// Takes the renderer and gives it its own material; false when there is none.
  bool Bind(MeshRenderer* renderer);
  /// The named colour now (transparent black without a renderer or such a colour).
  Color Get(const std::string& property) const;
  void Set(const std::string& property, Color color) const;
  /// A tween of the named colour to `end` over seconds (an empty handle without a renderer).
  Tween To(TweenEngine& tweens, const std::string& property, Color end, float seconds) const;

 private:
  Material* OwnMaterial() const;

  Handle<MeshRenderer> renderer_;
};

}  // namespace mg
