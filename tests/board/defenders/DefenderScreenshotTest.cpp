// The four gun families at several levels on a board with blocks, a volley in flight,
// drawn offscreen through the board's camera (PNGs under defender-screenshots/).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../BoardHostFixture.h"
#include "board/blocks/BlockComponents.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/IDefenderSpawnProvider.h"
#include "tests/board/FakeSpawnSlot.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/DefenderViewConfig.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IStarsMultiplier.h"
#include "platform/di/Injector.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WorldLight.h"
#include "platform/world/WorldSystem.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;

class NoRewards : public IRewarder {
 public:
  void GiveReward(RewardOptions) override {}
};
class NoDoubleGems : public IStarsMultiplier {
 public:
  bool IsActive() const override { return false; }
};
constexpr float kPitch = 1.1f;
// Centres the seven columns on x = 0: column 0 lies at -3.3, column 3 at 0 and column 6 at 3.3.
float Column(int column) { return (column - 3) * kPitch; }

// Sets up a board that can hold packaged defenders and blocks, with the services the block factory
// asks for, and draws it into PNG files.
class DefenderScreenshot : public ::testing::Test {
 protected:
  // The order matters: everything the factory depends on is bound before Inject is called on it,
  // and the block components are registered before a block is loaded.
  DefenderScreenshot() {
    RegisterBlockComponents();
    colorSettings.Load(Resources(MG_RESOURCES_DIR));
    injector.Bind<SceneManager>().ToValue(board.host.Scenes());
    injector.Bind<IRewarder>().ToValue(rewards);
    injector.Bind<IStarsMultiplier>().ToValue(doubleGems);
    spawnSlot.position = {0, 0, -6.4f};
    injector.Bind<IDefenderSpawnProvider>().ToValue(spawnSlot);
    injector.Bind<ColorSettings>().ToValue(colorSettings);
    injector.Inject(factory);
  }

  // Adds what the pictures need besides the pieces: a camera looking down at 57 degrees, a light,
  // and a ground plane. The ground lies 0.01 below zero and has a negative sorting order, so it
  // stays behind what stands on the board.
  void MakeStage() {
    GameObject& eye = board.Make("Camera", {0, 19.0f, -10.6f});
    eye.transform().SetEulerAngles({57, 0, 0});
    camera = &eye.AddComponent<CameraComponent>();
    camera->fieldOfView = 42;
    camera->backgroundColor = Color::FromBytes(0x1C, 0x22, 0x33);
    GameObject& sun = board.Make("Light");
    sun.transform().SetEulerAngles({60, 25, 0});
    sun.AddComponent<WorldLight>();

    GameObject& ground = board.Make("Ground", {0, -0.01f, 0.4f});
    ground.transform().SetLocalScale({8.4f, 1, 15.6f});
    auto& plane = ground.AddComponent<MeshRenderer>();
    plane.SetMesh(MeshKind::Plane);
    plane.SetSortingOrder(-5);
    auto material = std::make_shared<Material>("Ground");
    material->SetBaseColor(Color::FromBytes(0x2A, 0x31, 0x45));
    plane.SetSharedMaterial(material);
    board.MakeWall(8.6f);
  }

  // Puts a packaged defender of the given type and level on a new slot. The level picks a row of
  // the damage table, and the row's Prefab number, not the level, picks the template: a row with
  // Prefab 3 leads to "Defender_3" in the folder of the type.
  DefenderView& Seat(Type type, int level, int column, float z) {
    GameObject& slotObject = board.host.Scenes().Instantiate("Defenders/Slot");
    slotObject.transform().SetPosition({Column(column), 0, z});
    DefenderPlaceholder& slot = *slotObject.GetComponent<DefenderPlaceholder>();
    const SingleDefenderModel& row = config.GetLevelRow(level);
    GameObject& made = board.host.Scenes().Instantiate("Defenders/" + std::string(DefenderTypeName(type)) + "/Defender_" +
                                                       std::to_string(row.Prefab));
    DefenderView& view = *made.GetComponent<DefenderView>();
    DefenderModel model(type, level, false);
    // The row has to be in the record before InitModel, which passes damage, shots and price on to
    // the view.
    model.SetConfigModel(row);
    view.InitModel(model, config.Data.ShowDamage);
    // Seating comes last and moves the view to the slot's origin, so the view needs no position of
    // its own.
    slot.SetDefender(&view);
    return view;
  }

  // Rows count away from the defenders, starting from z = 1: row 1 lies at 2.1 and row 5 at 6.5.
  void Block(std::int64_t hp, int column, int row) {
    Handle<BlockView> block = factory.LoadBlock(hp, hp, {column, row});
    block->transform().SetPosition({Column(column), 0.5f, 1 + row * kPitch});
    block->SetStartCellPosition();
  }

  // Draws the world as it is now, without advancing time, so several pictures can show the same
  // instant. The world gets the same size as the render target, which keeps the camera's
  // proportions in step with the picture. Returns false when the PNG could not be saved.
  bool Shoot(const std::string& file, glm::ivec2 size) {
    WorldSystem& world = WorldSystem::Of(board.host.Scenes());
    world.SetScreenSize(size);
    OffscreenRenderer offscreen(size);
    offscreen.BeginFrame();
    world.Draw(offscreen);
    offscreen.EndFrame();
    std::filesystem::create_directories("defender-screenshots");
    return offscreen.SavePng("defender-screenshots/" + file);
  }

  // Members are destroyed in reverse order, so the board, declared first, outlives the factory and
  // the injector that work with its scenes.
  BoardHostFixture board;
  DefenderViewConfig config = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  Injector injector;
  NoRewards rewards;
  NoDoubleGems doubleGems;
  FakeSpawnSlot spawnSlot;
  ColorSettings colorSettings;
  EnemyFactory factory;
  CameraComponent* camera = nullptr;
};

TEST_F(DefenderScreenshot, FourFamiliesAtSeveralLevelsWithAVolleyInFlight) {
  MakeStage();
  // Spread over the table, so each family shows weak and strong forms side by side.
  const int levels[] = {1, 3, 6, 10, 13, 16, 20};
  const Type rows[] = {Type::Simple, Type::Triple, Type::Cumulative, Type::Explode};
  std::vector<DefenderView*> defenders;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 7; ++column) {
      // The four families stand one behind the other at z = -1.6, -2.7, -3.8 and -4.9.
      defenders.push_back(&Seat(rows[row], levels[column], column, -1.6f - row * kPitch));
    }
  }
  const std::int64_t hp[] = {4, 12, 40, 150, 600, 2400, 9000};
  // Hit points grow from column to column and with distance: column 0 gets 4, 8 and 12. Only even
  // columns have the third block, which leaves gaps for bullets to pass.
  for (int column = 0; column < 7; ++column) {
    Block(hp[column], column, 1);
    Block(hp[column] * 2, column, 3);
    if (column % 2 == 0) Block(hp[column] * 3, column, 5);
  }
  board.Frame();

  std::vector<Task<void>> volley;
  // The tasks are kept so that the end of each volley can be checked after the pictures are taken.
  for (DefenderView* defender : defenders) volley.push_back(defender->Fire(nullptr, nullptr));
  board.Seconds(0.42);
  ASSERT_TRUE(Shoot("defenders-board.png", {540, 960}));
  // Same instant and same 9:16 shape as the picture before, at twice the size.
  ASSERT_TRUE(Shoot("defenders-board-1080.png", {1080, 1920}));

  // Only the camera moves here, so the close view shows the same bullets in the same places.
  camera->transform().SetPosition({0, 6.2f, -9.6f});
  camera->transform().LookAt({0, 0.3f, -2.6f});
  ASSERT_TRUE(Shoot("defenders-close.png", {1080, 1080}));

  // The explosive row's bullets arriving: bursts, splats and the pierced column.
  board.Seconds(0.5);
  camera->transform().SetPosition({0, 8.5f, -4.8f});
  camera->transform().LookAt({0, 0.4f, 3.2f});
  ASSERT_TRUE(Shoot("defenders-hits.png", {1080, 1080}));
  // The volleys are run to their end, and one that is still firing after its 8 seconds fails the
  // test.
  for (const Task<void>& task : volley) EXPECT_TRUE(board.RunUntilDone(task, 8));
}

}  // namespace
}  // namespace mg::test
