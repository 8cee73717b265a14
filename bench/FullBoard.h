#pragma once
// A busy board built the way the host builds one: a headless host on a stepped clock, the
// real blocks from the block templates filling the 7 x 7 field, 21 defenders from the
// defender templates seated in the defence slots, and a volley fired so that bullets are in
// flight and damage numbers show over the front row. Shared by the frame and turn benchmarks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/blocks/BlockComponents.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/IDefenderSpawnProvider.h"
#include "board/blocks/WallHitObjectView.h"
#include "board/defenders/DefenderComponents.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderPlaceholder.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/DefenderViewConfig.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IStarsMultiplier.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/time/TestClock.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WorldLight.h"
#include "platform/world/WorldSystem.h"

#include "bench/BoardStandIns.h"
#include "core/standins/StarsMultiplier.h"

namespace mg::bench {

class FullBoard {
 public:
  static constexpr int kWidth = 7;
  static constexpr int kRows = 7;
  static constexpr int kDefenceRows = 3;
  static constexpr float kPitch = 1.1f;
  static float Column(int column) { return float(column - 3) * kPitch; }
  static float Row(int row) { return 1 + float(row) * kPitch; }
  static float DefenceRow(int row) { return -1.6f - float(row) * kPitch; }

  explicit FullBoard(glm::ivec2 screen = {540, 960}) {
    RegisterBlockComponents();
    RegisterDefenderComponents();
    colors.Load(host.GetResources());
    injector.Bind<SceneManager>().ToValue(host.Scenes());
    injector.Bind<Resources>().ToValue(host.GetResources());
    injector.Bind<IRewarder>().ToValue(rewards);
    injector.Bind<IStarsMultiplier>().ToValue(stars);
    injector.Bind<IDefenderSpawnProvider>().ToValue(spawnSlot);
    injector.Bind<ColorSettings>().ToValue(colors);
    injector.Inject(factory);
    world().SetScreenSize(screen);
    MakeStage();
    const DefenderModel::DefenderType families[] = {DefenderModel::DefenderType::Simple, DefenderModel::DefenderType::Triple,
                                                    DefenderModel::DefenderType::Cumulative};
    const int levels[] = {2, 4, 6, 8, 10, 12, 14};
    for (int row = 0; row < kDefenceRows; ++row)
      for (int column = 0; column < kWidth; ++column)
        defenders.push_back(&Seat(families[row], levels[column], column, row));
    // Hit points high enough that no block falls however long the benchmark fires.
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kWidth; ++column) {
        const std::int64_t hp = std::int64_t(1) << (20 + (column + row) % 12);
        Handle<BlockView> block = factory.LoadBlock(hp, hp, {column, row});
        block->transform().SetPosition({Column(column), 0.5f, Row(row)});
        block->SetStartCellPosition();
        blocks.push_back(block);
      }
    Frame();
  }

  // Kept out of line so that a profiler can count one call (valgrind --toggle-collect).
  /// One update of a 60th of a second.
  [[gnu::noinline]] void Frame() {
    clock.Advance(1.0 / 60.0);
    host.RunFrame();
  }
  /// Every defender fires once; the volley's tasks replace the last ones.
  void Fire() {
    volley.clear();
    for (DefenderView* defender : defenders) volley.push_back(defender->Fire(nullptr, nullptr));
  }
  bool VolleyDone() const {
    for (const Task<void>& task : volley)
      if (!task.IsCompleted()) return false;
    return true;
  }
  /// Fires and steps until the bullets are halfway up the board and the front row's damage
  /// numbers show.
  void StartBusy(double seconds = 0.3) {
    Fire();
    const double end = clock.Time() + seconds;
    while (clock.Time() < end) Frame();
  }
  /// One update of a live board: a new volley whenever the last one has ended.
  void LiveFrame() {
    if (VolleyDone()) Fire();
    Frame();
  }

  WorldSystem& world() { return WorldSystem::Of(host.Scenes()); }
  [[gnu::noinline]] void Draw(Renderer& renderer) {
    renderer.BeginFrame();
    world().Draw(renderer);
    renderer.EndFrame();
  }


  TestClock clock;
  Host host{BoardHostOptions(clock), std::make_unique<SdlHostBackend>()};
  Scene& scene = host.Scenes().CreateScene("Board");
  DefenderViewConfig config = [] {
    DefenderViewConfig made = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
    made.Data.ShowDamage = true;
    return made;
  }();
  Injector injector;
  NoRewards rewards;
  standin::StarsMultiplier stars;
  StillSpawnSlot spawnSlot;
  ColorSettings colors;
  EnemyFactory factory;
  std::vector<DefenderView*> defenders;
  std::vector<DefenderPlaceholder*> slots;
  std::vector<Handle<BlockView>> blocks;
  std::vector<Task<void>> volley;

 private:
  GameObject& Make(const std::string& name, glm::vec3 position) {
    GameObject& object = host.Scenes().CreateGameObject(name);
    object.transform().SetPosition(position);
    return object;
  }

  void MakeStage() {
    GameObject& eye = Make("Camera", {0, 19.0f, -10.6f});
    eye.transform().SetEulerAngles({57, 0, 0});
    auto& camera = eye.AddComponent<CameraComponent>();
    camera.fieldOfView = 42;
    camera.backgroundColor = Color::FromBytes(0x1C, 0x22, 0x33);
    GameObject& sun = Make("Light", {0, 0, 0});
    sun.transform().SetEulerAngles({60, 25, 0});
    sun.AddComponent<WorldLight>();
    GameObject& ground = Make("Ground", {0, -0.01f, 0.4f});
    ground.transform().SetLocalScale({8.4f, 1, 15.6f});
    auto& plane = ground.AddComponent<MeshRenderer>();
    plane.SetMesh(MeshKind::Plane);
    plane.SetSortingOrder(-5);
    auto material = std::make_shared<Material>("Ground");
    material->SetBaseColor(Color::FromBytes(0x2A, 0x31, 0x45));
    plane.SetSharedMaterial(material);
    // The far wall ends what passes the field.
    GameObject& wall = Make("Wall", {0, 0.5f, Row(kRows) + 0.5f});
    wall.AddComponent<BoxCollider>().size = {30, 3, 0.4f};
    wall.AddComponent<WallHitObjectView>();
  }

  DefenderView& Seat(DefenderModel::DefenderType type, int level, int column, int row) {
    GameObject& slotObject = host.Scenes().Instantiate("Defenders/Slot");
    slotObject.transform().SetPosition({Column(column), 0, DefenceRow(row)});
    DefenderPlaceholder& slot = *slotObject.GetComponent<DefenderPlaceholder>();
    slot.LineIndex = column;
    slot.ActualIndex = column + kWidth * row;
    slots.push_back(&slot);
    const SingleDefenderModel& levelRow = config.GetLevelRow(level);
    GameObject& made = host.Scenes().Instantiate("Defenders/" + std::string(DefenderTypeName(type)) + "/Defender_" +
                                                 std::to_string(levelRow.Prefab));
    DefenderView& view = *made.GetComponent<DefenderView>();
    DefenderModel model(type, level, false);
    model.SetConfigModel(levelRow);
    view.InitModel(model, config.Data.ShowDamage);
    slot.SetDefender(&view);
    return view;
  }
};

}  // namespace mg::bench
