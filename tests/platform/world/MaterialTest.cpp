/*
 * Checks how renderers, shared materials, per-renderer copies and property blocks combine into the
 * colours and shapes that are drawn. A renderer starts from its shared material; a block overrides
 * values for that renderer alone, while asking for its own material swaps in a copy. The library
 * loads materials by path and keeps one set for each SceneManager. Some tests read the resolved
 * look directly, others draw a frame and inspect its colours or vertices.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "WorldTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/world/Material.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/ProceduralTextures.h"

namespace mg::test {
namespace {

constexpr Color kCream = Color::FromRgba(0xF0E6D2FF);
constexpr Color kCoral = Color::FromRgba(0xFF8A80FF);

// The camera is made in the constructor so that every test here can draw. It sits above and behind
// the origin, looking towards positive z.
class Materials : public WorldFixture {
 protected:
  Materials() { MakeCamera({0, 6, -8}, {0, 0, 2}); }
};

TEST_F(Materials, APropertyBlockRecoloursOneRendererAndLeavesTheSharedMaterial) {
  MeshRenderer& a = MakeMesh("A", MeshKind::Plane, {-1, 0, 2}, kCream);
  // One unit farther from the camera than A, so B is drawn first and the drawn colours come as
  // cream, then coral.
  MeshRenderer& b = MakeMesh("B", MeshKind::Plane, {1, 0, 3});
  b.SetSharedMaterial(a.sharedMaterial());
  MaterialPropertyBlock block;
  ASSERT_TRUE(block.SetColor(kBaseColor, kCoral));
  a.SetPropertyBlock(block);

  EXPECT_EQ(a.Look().color, kCoral);
  EXPECT_EQ(b.Look().color, kCream);
  EXPECT_EQ(a.sharedMaterial()->BaseColor(), kCream) << "the shared material is not touched";
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial()) << "and not copied";
  EXPECT_FALSE(a.HasOwnMaterial());
  Draw(renderer);
  EXPECT_THAT(DrawnColours(renderer), ::testing::ElementsAre(C32(kCream), C32(kCoral)));

  MaterialPropertyBlock readBack;
  a.GetPropertyBlock(readBack);
  EXPECT_EQ(readBack.GetColor(kBaseColor), kCoral);
  // The block held a colour only, so the texture reads back as absent rather than as the
  // material's own.
  EXPECT_FALSE(readBack.GetTexture(kBaseMap).has_value());
  a.SetPropertyBlock(MaterialPropertyBlock());
  EXPECT_EQ(a.Look().color, kCream) << "an empty block takes the overrides away";
  EXPECT_FALSE(block.SetColor("_Tint", kCoral)) << "a block has only the material's properties";
}

TEST_F(Materials, MaterialCopiesOnceOnTheFirstAsking) {
  MeshRenderer& a = MakeMesh("A", MeshKind::Cube, {-1, 0.5f, 2}, kCream);
  MeshRenderer& b = MakeMesh("B", MeshKind::Cube, {1, 0.5f, 2});
  // Taken before material() is called, because afterwards sharedMaterial() returns the copy.
  const std::shared_ptr<Material> shared = a.sharedMaterial();
  b.SetSharedMaterial(shared);

  const std::shared_ptr<Material> own = a.material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a.material(), own) << "the second call gives the same copy";
  EXPECT_EQ(a.sharedMaterial(), own) << "from then on the renderer draws with its copy";
  EXPECT_TRUE(a.HasOwnMaterial());
  EXPECT_EQ(own->BaseColor(), kCream);
  EXPECT_EQ(own->Name(), shared->Name() + " (Instance)");
  own->SetBaseColor(kCoral);
  EXPECT_EQ(shared->BaseColor(), kCream);
  EXPECT_EQ(b.Look().color, kCream) << "the other renderer keeps the shared look";

  a.SetSharedMaterial(shared);
  EXPECT_FALSE(a.HasOwnMaterial());
  // The old copy is still held by own, so a new one cannot reuse its address and the comparison
  // means something.
  EXPECT_NE(a.material(), own) << "after sharing again, asking copies anew";

  MeshRenderer& bare = MakeMesh("Bare", MeshKind::Cube, {0, 0.5f, 4});
  bare.SetSharedMaterial(nullptr);
  ASSERT_NE(bare.material(), nullptr) << "a renderer with no material gets a white one of its own";
  EXPECT_EQ(bare.material()->BaseColor(), colors::White);
}

TEST_F(Materials, NamedPropertiesAreTheShaderNames) {
  Material material("Splat");
  EXPECT_TRUE(material.SetColor("_BaseColor", kCoral));
  EXPECT_EQ(material.GetColor("_BaseColor"), kCoral);
  EXPECT_TRUE(material.SetTexture("_BaseMap", "splatAtlas"));
  EXPECT_TRUE(material.SetTextureOffset("_BaseMap", {0.5f, 0}));
  EXPECT_TRUE(material.SetTextureScale("_BaseMap", {0.5f, 0.5f}));
  // The _ST vector packs the scale into x and y and the offset into z and w. Setting it whole, as
  // below, splits it back the same way.
  EXPECT_EQ(material.GetVector("_BaseMap_ST"), glm::vec4(0.5f, 0.5f, 0.5f, 0));
  EXPECT_TRUE(material.SetVector("_BaseMap_ST", {1, 2, 0.25f, 0.75f}));
  EXPECT_EQ(material.GetTextureScale("_BaseMap"), glm::vec2(1, 2));
  EXPECT_EQ(material.GetTextureOffset("_BaseMap"), glm::vec2(0.25f, 0.75f));

  // The stamp rises when a material really changes. Refused names and equal values leave it alone,
  // and a new render queue moves it.
  const uint64_t before = material.Stamp();
  EXPECT_FALSE(material.SetColor("_EmissionColor", colors::Red));
  EXPECT_FALSE(material.SetTexture("_MainTex", "dot"));
  // A name the material does not have reads as Clear, so the return value of the setter is what
  // reports the refusal.
  EXPECT_EQ(material.GetColor("_EmissionColor"), colors::Clear);
  EXPECT_EQ(material.Stamp(), before) << "a refused property changes nothing";
  material.SetBaseColor(kCoral);
  EXPECT_EQ(material.Stamp(), before) << "setting the same value is no change either";
  material.SetRenderQueue(3001);
  EXPECT_GT(material.Stamp(), before);
}

TEST_F(Materials, TheLibraryHandsOutOneMaterialPerPath) {
  MaterialLibrary& library = MaterialLibrary::Of(manager);
  const std::shared_ptr<Material> cell = library.Load("Materials/Cell");
  EXPECT_EQ(library.Load("Materials/Cell"), cell);
  EXPECT_EQ(cell->Name(), "Cell");
  EXPECT_EQ(cell->BaseMap().texture, "roundedSquare");
  const std::shared_ptr<Material> splat = library.Load("Materials/Splat");
  EXPECT_EQ(splat->RenderQueue(), 3001);
  EXPECT_FALSE(splat->Lit());
  EXPECT_EQ(splat->BaseMap().scale, glm::vec2(0.5f, 0.5f));
  // The coral used above with an alpha of D0 instead of FF.
  EXPECT_EQ(splat->BaseColor(), Color::FromRgba(0xFF8A80D0));

  EXPECT_THROW(library.Load("Materials/Missing"), ResourceError);

  // Another scene host keeps its own materials: editing one never shows on the other's.
  SceneManager other;
  EXPECT_THROW(MaterialLibrary::Of(other).Load("Materials/Cell"), ResourceError) << "a host without resources";
  // The failed load is not held against the path: once resources are provided, the same name
  // loads.
  other.ProvideService(resources);
  EXPECT_NE(MaterialLibrary::Of(other).Load("Materials/Cell"), cell);
  try {
    // Both values have the wrong type, a word for a colour and a fraction for a whole number. The
    // message must name both, so reading cannot stop at the first.
    MaterialLibrary::FromJson(nlohmann::json::parse(R"({"_BaseColor": "pink", "renderQueue": 1.5})"), "bad");
    FAIL() << "a material with bad values is refused";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("_BaseColor"));
    EXPECT_THAT(error.what(), ::testing::HasSubstr("renderQueue"));
  }
  EXPECT_NO_THROW(MaterialLibrary::FromJson(nlohmann::json::parse(R"({"_Glossiness": 0.5})"), "unknown"))
      << "an unknown name is only warned about";
}

TEST_F(Materials, TextureOffsetAndScalePickThePartOfAMaskAPlaneShows) {
  MeshRenderer& splat = MakeMesh("Splat", MeshKind::Plane, {0, 0, 2}, kCoral);
  // At scale 2 the plane covers x from -1 to 1 and z from 1 to 3 around its centre, which gives
  // the four corners used below.
  splat.gameObject().transform().SetLocalScale(glm::vec3(2));
  Material& material = *splat.sharedMaterial();
  material.SetTexture(kBaseMap, "splatAtlas");
  // Half scale on both axes shows a quarter of the mask at a time, and the offset picks which
  // quarter.
  material.SetTextureScale(kBaseMap, {0.5f, 0.5f});
  const std::shared_ptr<const ProceduralTexture> atlas = ProceduralTextures::Find("splatAtlas");
  ASSERT_NE(atlas, nullptr);

  // The plane's corners on screen bound whatever part of the mask it shows.
  const Camera& camera = CameraComponent::Main(manager)->GetCamera();
  // Starts inside out, so the first corner sets both bounds.
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (glm::vec3 corner : {glm::vec3(-1, 0, 1), glm::vec3(1, 0, 1), glm::vec3(1, 0, 3), glm::vec3(-1, 0, 3)}) {
    const glm::vec3 s = camera.WorldToScreenPoint(corner);
    lo = glm::min(lo, glm::vec2(s));
    hi = glm::max(hi, glm::vec2(s));
  }
  std::vector<std::vector<Vertex>> shown;
  for (glm::vec2 offset : {glm::vec2(0, 0), glm::vec2(0.5f, 0), glm::vec2(0, 0.5f)}) {
    material.SetTextureOffset(kBaseMap, offset);
    Draw(renderer);
    const auto& vertices = renderer.Frame().vertices;
    ASSERT_FALSE(vertices.empty());
    for (const Vertex& v : vertices) {
      EXPECT_GE(v.position.x, lo.x - 0.01f);
      EXPECT_LE(v.position.x, hi.x + 0.01f);
      EXPECT_GE(v.position.y, lo.y - 0.01f);
      EXPECT_LE(v.position.y, hi.y + 0.01f);
    }
    // Copied, because the reference looks into the renderer's frame and the next Draw changes
    // that.
    shown.push_back(vertices);
  }
  // Different vertex counts already mean different shapes. Otherwise vertices are compared in
  // order, with a hundredth of a pixel allowed for rounding.
  auto same = [](const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (glm::distance(a[i].position, b[i].position) > 0.01f) return false;
    return true;
  };
  EXPECT_FALSE(same(shown[0], shown[1])) << "another offset shows another splat";
  EXPECT_FALSE(same(shown[0], shown[2]));

  // Half a mask beyond the plane's edge is cut at the edge, not drawn past it.
  material.SetTexture(kBaseMap, "circle");
  material.SetTextureScale(kBaseMap, {1, 1});
  // The mask coordinate now runs from 0.5 at the plane's left edge to 1.5 at its right. The
  // circle's right half covers the left half of the plane, the mask ends at the middle, and it
  // must not repeat beyond that.
  material.SetTextureOffset(kBaseMap, {0.5f, 0});
  Draw(renderer);
  const glm::vec3 middle = camera.WorldToScreenPoint({0, 0, 2});
  // Half a pixel of slack allows for rounding at the cut.
  for (const Vertex& v : renderer.Frame().vertices) EXPECT_LE(v.position.x, middle.x + 0.5f);
}

}  // namespace
}  // namespace mg::test
