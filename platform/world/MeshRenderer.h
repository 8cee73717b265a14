#pragma once
// Draws one primitive shape (PrimitiveMesh.h) placed by its object's transform, in a
// material's look, shaded by the world's light when the material is lit.
//
// Materials follow the engine habit. sharedMaterial() is the material as named (shared
// with every renderer naming it: editing it shows on all of them); material() gives
// this renderer a copy of it the first time it is called and that copy from then on,
// so editing it touches this renderer alone. A property block overrides "_BaseColor"
// and "_BaseMap" for this renderer without any copy (what 49 blocks of one material use
// to show their own colours).
//
// Template type "MeshRenderer"; fields (all optional):
//   mesh ("Cube" | "Quad" | "Plane" | "Disc" | "Ring" | "Cylinder" | "Cone" | "Sphere" | "Gem",
//         "Cube"), segments (round shapes, 24), innerRadius (Ring, 0.35),
//   material (a resource path such as "Materials/Cell", shared, or an inline material object,
//             see Material.h; none draws white), sortingOrder (int, 0).
// The component's "enabled" switches drawing off and on.
//
// Errors: a material path that is missing or malformed throws from ReadFields (the template
// fails to build); drawing never throws.
#include <memory>

#include <glm/mat4x4.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/reflect/Json.h"
#include "platform/tween/TweenTarget.h"
#include "platform/world/MaterialPropertyBlock.h"
#include "platform/world/PrimitiveMesh.h"
#include "platform/world/WorldDrawable.h"
#include "platform/world/WorldGeometry.h"

namespace mg {

class Material;

class MeshRenderer : public WorldDrawable, public IAlphaTarget {
 public:
  /// A cube (24 segments, hole 0.35 for the round shapes) with no material until one is set.
  MeshRenderer();
  ~MeshRenderer() override;

  /// The shape drawn, and the round shapes' segment count and the ring's hole (see PrimitiveMesh.h).
  MeshKind Mesh() const { return mesh_; }
  void SetMesh(MeshKind mesh);
  /// Clamped to [3, 64]; the ring's hole to [0, 0.49] of its size. Changes show at the next frame.
  int Segments() const { return segments_; }
  void SetSegments(int segments);
  float InnerRadius() const { return innerRadius_; }
  void SetInnerRadius(float radius);

  /// The material drawn with: as named, shared with the other renderers naming it, or once
  /// material() was called this renderer's own copy (may be null).
  const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
  /// Shows another shared material; this renderer's own copy, if it had one, is dropped.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material: a copy of the shared one made on the first call (a
  /// new white material when there is none), the same copy afterwards.
  const std::shared_ptr<Material>& material();
  /// Whether material() has made this renderer's own copy.
  bool HasOwnMaterial() const { return own_; }

  /// Takes a copy of the block's overrides (an empty block removes them).
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  /// Copies the overrides in force into block.
  void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
  /// Whether any property is overridden.
  bool HasPropertyBlock() const { return !block_.IsEmpty(); }
  /// What is drawn: the active material's values with the block's overrides.
  SurfaceLook Look() const;

  /// The queue of its look as last projected; the world pass (WorldDrawable.h).
  int RenderQueue() const override;
  bool Prepare(const WorldView& view, float& depth) override;
  void Submit(Renderer& renderer, const WorldView& view) override;

  // Fades act on the renderer's opacity (IAlphaTarget).
  float GetAlpha() const override { return Opacity(); }
  void SetAlpha(float alpha) override { SetOpacity(alpha); }
  LifetimeWatch TweenOwner() const override { return GetLifetime().Watch(); }

  /// The material field as templates hold it: the shared material's path, or the material itself.
  Json MaterialJson() const;
  /// Sets the material from a path or an inline object; throws as described above.
  void SetMaterialJson(Json value);

  /// Template fields, read and written through Describe() (see platform/scene/ComponentFields.h).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

  /// The template fields, in the order they are written.
  static auto Describe() {
    return Fields(WorldDrawable::Describe(), Property("mesh", &MeshRenderer::Mesh, &MeshRenderer::SetMesh),
                  Property("segments", &MeshRenderer::Segments, &MeshRenderer::SetSegments),
                  Property("innerRadius", &MeshRenderer::InnerRadius, &MeshRenderer::SetInnerRadius),
                  Property("material", &MeshRenderer::MaterialJson, &MeshRenderer::SetMaterialJson));
  }

 private:
  void Changed();
  void Build(const WorldView& view, const glm::mat4& world);
  void BuildSphere(const WorldView& view, const glm::mat4& world, const SurfaceLook& look);

  MeshKind mesh_ = MeshKind::Cube;
  int segments_ = 24;
  float innerRadius_ = 0.35f;
  std::shared_ptr<const PrimitiveMesh> shape_;
  std::shared_ptr<Material> shared_;
  std::string sharedPath_;  // where the shared material came from, for copies of the object
  bool own_ = false;
  MaterialPropertyBlock block_;
  uint64_t stamp_ = 0;

  // What was projected, and what it was projected from.
  WorldGeometry geometry_;
  uint64_t builtView_ = 0;
  uint64_t builtContent_ = 0;
  glm::mat4 builtWorld_{0.0f};
  int queue_ = 2000;
};

}  // namespace mg
