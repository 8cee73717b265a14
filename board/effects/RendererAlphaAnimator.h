#pragma once
// Lets an animation drive the opacity of a renderer: every update writes Alpha into its
// material's colour, keeping red, green and blue.
//
// Template type "RendererAlphaAnimator"; fields: Alpha (0..1).
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace mg {

class MeshRenderer;

class RendererAlphaAnimator : public Component {
 public:
  float Alpha = 1.0f;
  /// The renderer on its object, taken when it starts.
  Handle<MeshRenderer> Renderer;

  /// Writes Alpha now (what each update does).
  void Apply();

  static auto Describe() {
    return mg::Fields(mg::Field("Alpha", &RendererAlphaAnimator::Alpha));
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Start() override;
  void Update() override { Apply(); }
};

}  // namespace mg
