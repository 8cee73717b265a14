// An image texture goes through the SDL image loader, so this case lives with the backend.
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/world/Material.h"
#include "platform/world/MaterialLibrary.h"
#include "platform/world/ProceduralTextures.h"
#include "tests/platform/world/WorldTestSupport.h"

namespace mg::test {
namespace {

constexpr Color kCoral = Color::FromRgba(0xFF8A80FF);

class Materials : public WorldFixture {
 protected:
  // The second point is also where the test puts its quad.
  Materials() { MakeCamera({0, 6, -8}, {0, 0, 2}); }
};

TEST_F(Materials, AnImageTextureMapsThroughOffsetAndScale) {
  // An image made here: any PNG under the resources folder will do.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mg-world-texture";
  std::filesystem::create_directories(folder);
  {
    // The inner scope ends the painter once the file is written; the picture is then read back
    // through the image loader.
    OffscreenRenderer painter({4, 4});
    painter.BeginFrame();
    painter.Clear(kCoral);
    painter.EndFrame();
    ASSERT_TRUE(painter.SavePng((folder / "Stripe.png").string()));
  }
  Resources images(folder);
  // Replaces the fixture's resources so that the name Stripe.png is looked up in the temporary
  // folder.
  manager.ProvideService(images);
  MeshRenderer& quad = MakeMesh("Quad", MeshKind::Plane, {0, 0, 2});
  // Offset (0.5, 0), then scale (0.5, 1): u from 0 to 1 becomes 0.5 + 0.5 * u, which runs from 0.5
  // to 1, and v keeps its full range.
  quad.sharedMaterial()->SetBaseMap({"Stripe.png", {0.5f, 0}, {0.5f, 1}});
  NullRenderer renderer({540, 960}, FakeFonts(), std::make_shared<SdlImageLoader>());
  Draw(renderer);
  ASSERT_EQ(renderer.Frame().commands.size(), 1u);
  EXPECT_NE(renderer.Frame().commands[0].image, 0) << "the image was loaded";
  // Each low starts far above and each high far below any expected coordinate, so the first vertex
  // replaces them all.
  float uLo = 1e9f, uHi = -1e9f, vLo = 1e9f, vHi = -1e9f;
  for (const Vertex& v : renderer.Frame().vertices) {
    uLo = std::min(uLo, v.uv.x);
    uHi = std::max(uHi, v.uv.x);
    vLo = std::min(vLo, v.uv.y);
    vHi = std::max(vHi, v.uv.y);
  }
  EXPECT_FLOAT_EQ(uLo, 0.5f);
  EXPECT_FLOAT_EQ(uHi, 1.0f);
  EXPECT_FLOAT_EQ(vLo, 0.0f);
  EXPECT_FLOAT_EQ(vHi, 1.0f);
  // The local images object ends with this test while the manager belongs to the fixture, so the
  // fixture's own resources are put back first.
  manager.ProvideService(resources);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mg::test
