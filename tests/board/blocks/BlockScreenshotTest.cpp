/*
 * Renders the block kinds to PNG files for a person to look at. The test builds one scene, lets it
 * run briefly, and then moves the camera from shot to shot. It asserts that each picture is saved
 * and judges no pixels.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/KeyBlockView.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"

namespace mg::test {
namespace {

// The fixture supplies the world, the camera and a factory that is already injected.
class BlockScreenshot : public BlockFixture {};

// The five blocks, and plain blocks across the colour steps, close up on a dark board.
TEST_F(BlockScreenshot, TheFiveBlocksAndTheColourSteps) {
  world.SetScreenSize({540, 480});
  camera->transform().SetPosition({0, 7.4f, -5.2f});
  camera->transform().LookAt({0, 0.2f, 1.7f});
  camera->fieldOfView = 50;
  camera->backgroundColor = Color::FromBytes(0x15, 0x17, 0x1F);

  GameObject& board = manager.CreateGameObject("Board");
  // Slightly below zero, so the plane does not coincide with the bottom faces of the cubes, which
  // rest at y = 0.
  board.transform().SetPosition({0, -0.01f, 1.6f});
  board.transform().SetLocalScale({9, 1, 6});
  auto& plane = board.AddComponent<MeshRenderer>();
  plane.SetMesh(MeshKind::Plane);
  plane.SetSortingOrder(-1);  // the ground under everything
  auto material = std::make_shared<Material>("Board");
  material->SetBaseColor(Color::FromBytes(0x23, 0x27, 0x33));
  plane.SetSharedMaterial(material);

  const float pitch = 1.1f;
  auto place = [&](BlockBaseView& block, int column, int row) {
    // Column 3 lies on x = 0, so columns 0 to 6 run from -3.3 to 3.3, and row 3 lies at z = 3.3.
    block.transform().SetPosition({(float(column) - 3) * pitch, 0.5f, float(row) * pitch});
    block.SetStartCellPosition();
  };
  place(*factory.LoadBlock(7, 7, {0, 0}), 0, 0);
  place(*factory.LoadCurrencyBlock(1, {1, 0}), 1, 0);
  place(*factory.LoadBoss(240, 240, {3, 0}), 3, 0);
  place(*factory.LoadKeyBlock({5, 0}), 5, 0);
  place(*factory.LoadMegaBoss(12500, 12500, {6, 0}), 6, 0);
  const std::int64_t steps[] = {3, 9, 18, 36, 75, 150, 1230};
  for (int column = 0; column < 7; ++column) {
    place(*factory.LoadBlock(steps[column], steps[column], {column, 2}), column, 2);
  }
  // The picture shows this block where place puts it, column 1 of row 3, whatever cell it was
  // loaded with.
  auto hit = factory.LoadBlock(640, 640, {2, 2});
  place(*hit, 1, 3);
  hit->ReceiveDamage(24);
  // These 18 updates are the only ones in the test, so all the pictures show the same moment after
  // the hit.
  Run(0.3);

  std::filesystem::create_directories("block-screenshots");
  OffscreenRenderer offscreen({540, 480});
  const auto shoot = [&](const char* file) {
    offscreen.BeginFrame();
    world.Draw(offscreen);
    offscreen.EndFrame();
    return offscreen.SavePng(std::string("block-screenshots/") + file);
  };
  ASSERT_TRUE(shoot("blocks.png"));
  // Close up on the front row, from where the board's camera looks.
  camera->transform().SetPosition({0, 3.6f, -3.4f});
  camera->transform().LookAt({0, 0.4f, 0.2f});
  ASSERT_TRUE(shoot("blocks-close.png"));
  camera->transform().SetPosition({-1.6f, 2.4f, -2.2f});
  camera->transform().LookAt({-1.9f, 0.45f, 0.0f});
  ASSERT_TRUE(shoot("blocks-gem.png"));
  camera->transform().SetPosition({2.4f, 2.4f, -2.2f});
  camera->transform().LookAt({2.2f, 0.45f, 0.0f});
  ASSERT_TRUE(shoot("blocks-key.png"));

  // From the board's own camera, on a phone-shaped screen.
  world.SetScreenSize({540, 960});
  // The renderer's size is given when it is made, so the taller picture needs a second one that
  // matches the new screen size.
  OffscreenRenderer phone({540, 960});
  camera->transform().SetPosition({0, 19.0f, -10.6f});
  camera->transform().SetEulerAngles({57, 0, 0});
  phone.BeginFrame();
  world.Draw(phone);
  phone.EndFrame();
  ASSERT_TRUE(phone.SavePng("block-screenshots/blocks-board.png"));
}

}  // namespace
}  // namespace mg::test
