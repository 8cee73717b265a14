// The whole board mid-game, drawn offscreen through the board's own camera at two phone
// sizes (PNGs under field-screenshots/): blocks of several strengths, a boss, a mega boss
// with its way, defenders in their slots, the locked spawn defender with its keys, a column
// in danger and a column lit under a dragged defender.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "board/field/SerializedGameField.h"
#include "board/styles/LevelStyleConfigData.h"
#include "core/settings/SettingsAssetHolder.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/world/WorldSystem.h"
#include "tests/board/field/FieldTestSupport.h"

namespace mg::test {
namespace {

class GameFieldScreenshot : public FieldFixture {
 protected:
  bool Shoot(const std::string& file, glm::ivec2 size, int style) {
    WorldSystem& world = WorldSystem::Of(board.host.Scenes());
    world.SetScreenSize(size);
    // A new run on that phone: the board clears, then builds and fits the camera to the screen.
    clear.Dispatch();
    field.BuildLevel(settings.GetFieldByName("Default"));
    board.Frame();
    Dress(style);
    Populate();
    board.Seconds(1.2);
    OffscreenRenderer offscreen(size);
    offscreen.BeginFrame();
    world.Draw(offscreen);
    offscreen.EndFrame();
    std::filesystem::create_directories("field-screenshots");
    return offscreen.SavePng("field-screenshots/" + file);
  }

  void Populate() {
    SerializedGameField saved;
    const std::int64_t hp[] = {3, 14, 48, 160, 620, 2400, 9100};
    for (int column = 0; column < 7; ++column) {
      if (column != 3) saved.Atts.push_back({column, 5, hp[column], hp[column]});
      if (column % 2 == 0) saved.Atts.push_back({column, 3, hp[6 - column] * 2, hp[6 - column] * 3});
    }
    saved.Atts.push_back({1, 1, 25, 40});
    saved.Atts.push_back({5, 2, 310, 310});
    saved.Bosses.push_back({3, 5, 1800, 2000});
    saved.MegaBosses.push_back({6, 6, 45000, 45000});
    saved.Keys.push_back({2, 4});
    saved.Stars.push_back({4, 4});
    field.LoadEnemies(saved);
    field.BuildBossWay({{6, 6}, {6, 5}, {6, 4}, {5, 4}, {4, 4}, {4, 3}, {4, 2}},
                       {BossMoveDirection::Down, BossMoveDirection::Down, BossMoveDirection::Left,
                        BossMoveDirection::Left, BossMoveDirection::Down, BossMoveDirection::Down,
                        BossMoveDirection::Down});

    std::vector<DefenderModel> defenders;
    const int slots[] = {0, 2, 3, 5, 8, 9, 11, 13, 15, 17, 19};
    const int levels[] = {6, 4, 7, 3, 5, 2, 4, 1, 3, 8, 2};
    for (int k = 0; k < 11; ++k) {
      DefenderModel model(DefenderModel::DefenderType::Simple, levels[k], false);
      model.StartPosition = slots[k];
      defenders.push_back(model);
    }
    field.FillStartDefenders(defenders);
    field.SetStartSpawnLevel(1);
    field.SetSpawnCount(48);
    field.SpawnDefender(false, false, false);
    field.AddOneKey(true);
    dragging.Dispatch(Handle<DefenderPlaceholder>(field.GetAllPlaceholders()[15]));
  }

  void Dress(int index) {
    InspectorSettings<LevelStyleConfigData> styles;
    styles.Prepare();
    ASSERT_TRUE(styles.Data && std::size_t(index) < styles.Data->Styles.size());
    const LevelStyle& style = styles.Data->Styles[std::size_t(index)];
    mg::Destroy(background.Get());
    background = Handle<GameObject>(&board.host.Scenes().Instantiate(style.LevelBG));
    field.SetStyle(style);
  }

  Handle<GameObject> background;
};

// The mega boss's way on an open field: a dot on each straight cell, a turn where it bends.
TEST_F(GameFieldScreenshot, TheMegaBossWay) {
  WorldSystem& world = WorldSystem::Of(board.host.Scenes());
  world.SetScreenSize({540, 960});
  Build();
  Dress(0);
  SerializedGameField saved;
  saved.MegaBosses.push_back({1, 6, 45000, 45000});
  field.LoadEnemies(saved);
  using enum BossMoveDirection;
  field.BuildBossWay({{1, 6}, {1, 5}, {2, 5}, {3, 5}, {3, 4}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1},
                      {4, 1}, {4, 0}},
                     {Down, Right, Right, Down, Down, Left, Left, Down, Down, Right, Right, Right, Down, Down});
  board.Seconds(1.0);
  OffscreenRenderer offscreen({540, 960});
  offscreen.BeginFrame();
  world.Draw(offscreen);
  offscreen.EndFrame();
  std::filesystem::create_directories("field-screenshots");
  ASSERT_TRUE(offscreen.SavePng("field-screenshots/field-boss-way.png"));
}

TEST_F(GameFieldScreenshot, TheBoardMidGameOnAPhone) {
  ASSERT_TRUE(Shoot("field-540x960.png", {540, 960}, 0));
  ASSERT_TRUE(Shoot("field-1080x1920.png", {1080, 1920}, 0));
  ASSERT_TRUE(Shoot("field-desert-1080x1920.png", {1080, 1920}, 1));
  ASSERT_TRUE(Shoot("field-snow-540x960.png", {540, 960}, 2));
}

}  // namespace
}  // namespace mg::test
