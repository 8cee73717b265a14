#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/world/WorldTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/world/ParticleSystemComponent.h"
#include "platform/world/WorldText.h"

namespace mg::test {
namespace {

class WorldScreenshot : public WorldFixture {};

TEST_F(WorldScreenshot, SampleBoardDrawsCellsBlocksNumbersAndEffects) {
  GameObject& board = manager.Instantiate("Board/Sample");
  OffscreenRenderer offscreen({540, 960});
  // Let the bullets fly a little so their trails show, and the burst spread.
  for (int i = 0; i < 12; ++i) {
    for (int k = 0; k < 4; ++k) {
      Transform* bullet = board.transform().Find("Bullet_" + std::to_string(k));
      ASSERT_NE(bullet, nullptr);
      bullet->Translate({0, 0, 8.0f / 60.0f}, Space::World);
    }
    Frame();
  }
  Draw(offscreen);
  std::filesystem::create_directories("world-screenshots");
  ASSERT_TRUE(offscreen.SavePng("world-screenshots/board.png"));

  CameraComponent* camera = CameraComponent::Main(manager);
  ASSERT_NE(camera, nullptr);
  auto pixelAt = [&](glm::vec3 world) {
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return offscreen.ReadPixel(int(s.x), int(s.y));
  };
  auto brightness = [](Color32 c) { return int(c.r) + int(c.g) + int(c.b); };
  EXPECT_EQ(offscreen.ReadPixel(270, 20), Color::FromRgba(0xA9CBEAFF).ToColor32()) << "the camera's background";

  // The "9" block in the right column: its top (lit from above) reads lighter than its front.
  const glm::vec3 block{3.3f, 0.46f, 1.0f};
  const Color32 top = pixelAt(block + glm::vec3(-0.3f, 0.46f, 0.3f));
  const Color32 front = pixelAt(block + glm::vec3(-0.3f, -0.3f, -0.46f));
  EXPECT_GT(brightness(top), brightness(front) + 30);
  EXPECT_GT(top.r, top.b) << "amber";

  // Its number is drawn in white over the top face.
  const glm::vec3 label = camera->WorldToScreenPoint(block + glm::vec3(0, 0.46f, 0));
  int white = 0;
  for (int y = int(label.y) - 8; y <= int(label.y) + 8; ++y)
    for (int x = int(label.x) - 12; x <= int(label.x) + 12; ++x) white += brightness(offscreen.ReadPixel(x, y)) > 740;
  EXPECT_GT(white, 10);

  // Cells lie flat under everything: a free cell shows its own colour at its centre.
  EXPECT_EQ(pixelAt({-1.1f, 0, 1 + 3 * 1.1f}), pixelAt({0, 0, 1 + 3 * 1.1f}));
}

}  // namespace
}  // namespace mg::test
