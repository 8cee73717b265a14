/*
 * Builds the sample board, runs twelve frames and saves the picture as a PNG below the working
 * directory. No pixels are compared: the test passes once the bullets are found and the file is
 * written.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "WorldTestSupport.h"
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
      // Eight units a second: over twelve frames each bullet covers 1.6 units.
      bullet->Translate({0, 0, 8.0f / 60.0f}, Space::World);
    }
    Frame();
  }
  Draw(offscreen);
  std::filesystem::create_directories("world-screenshots");
  ASSERT_TRUE(offscreen.SavePng("world-screenshots/board.png"));
}

}  // namespace
}  // namespace mg::test
