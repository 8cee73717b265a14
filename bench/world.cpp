// One board frame of the world pass: 49 blocks with their hit points on two faces, 21 slot
// floors, 30 bullets with trails and a particle burst, through a tilted portrait camera,
// to the null renderer (recording only) and to the offscreen software renderer at 540 x 960.
// "Idle" frames change nothing (every projection is kept); "moving" frames fly the bullets
// and play the burst, as during a fire. The floor is the same renderer's empty frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/time/TestClock.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystemComponent.h"
#include "platform/world/TrailRenderer.h"
#include "platform/world/WorldSystem.h"
#include "platform/world/WorldText.h"

namespace {

using namespace mg;

std::shared_ptr<Material> MakeMaterial(const char* name, uint32_t rgba, const char* texture = "", bool lit = true) {
  auto material = std::make_shared<Material>(name);
  material->SetBaseColor(Color::FromRgba(rgba));
  material->SetTexture(kBaseMap, texture);
  material->SetLit(lit);
  return material;
}

class Board {
 public:
  Board() {
    world.SetClock(&clock);
    world.SetScreenSize({540, 960});
    GameObject& camera = manager.CreateGameObject("Camera");
    camera.transform().SetPosition({0, 19, -10.6f});
    camera.transform().SetEulerAngles({57, 0, 0});
    auto& lens = camera.AddComponent<CameraComponent>();
    lens.fieldOfView = 42;
    lens.backgroundColor = Color::FromRgba(0xA9CBEAFF);

    const auto cell = MakeMaterial("Cell", 0xE9DCC9FF, "roundedSquare");
    const auto slot = MakeMaterial("Slot", 0xCFE2CCFF, "roundedSquare");
    const auto block = MakeMaterial("Block", 0xFF8A80FF);
    const auto bullet = MakeMaterial("Bullet", 0xFFF3A0FF, "", false);
    auto x = [](int i) { return (float(i) - 3) * 1.1f; };
    for (int j = 0; j < 7; ++j) {
      for (int i = 0; i < 7; ++i) {
        const glm::vec3 at{x(i), 0, 1 + float(j) * 1.1f};
        Add(MeshKind::Plane, cell, at, glm::vec3(1), -2);
        MeshRenderer& cube = Add(MeshKind::Cube, block, at + glm::vec3(0, 0.46f, 0), glm::vec3(0.92f), 0);
        MaterialPropertyBlock tint;
        tint.SetColor(kBaseColor, Color::FromBytes(255 - 20 * i, 140 + 15 * j, 128));
        cube.SetPropertyBlock(tint);
        Label(cube.transform(), std::to_string((i + 1) * (j + 3)), {0, 0.502f, 0}, {90, 0, 0});
        Label(cube.transform(), std::to_string((i + 1) * (j + 3)), {0, 0, -0.502f}, {0, 0, 0});
      }
    }
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 7; ++i) Add(MeshKind::Plane, slot, {x(i), 0, -0.6f - float(j) * 1.1f}, glm::vec3(1), -2);
    for (int k = 0; k < 30; ++k) {
      MeshRenderer& ball = Add(MeshKind::Sphere, bullet, {x(k % 7), 0.46f, -0.6f + float(k / 7) * 0.5f}, glm::vec3(0.2f), 0);
      auto& trail = ball.gameObject().AddComponent<TrailRenderer>();
      trail.startColor = Color::FromRgba(0xFFF3A0C0);
      trail.endColor = Color::FromRgba(0xFFF3A000);
      bullets.push_back(&ball.transform());
    }
    GameObject& burst = manager.CreateGameObject("Burst");
    burst.transform().SetPosition({x(3), 0.6f, 3.2f});
    particles = &burst.AddComponent<ParticleSystemComponent>();
    particles->looping = true;
    particles->rate = 60;
    particles->burst = 24;
    particles->shape = ParticleShape::Square;
    particles->Play();
  }

  /// Moves the bullets up their columns (wrapping), then runs the frame's updates.
  void Step(bool moving) {
    clock.Frame(1.0 / 60.0);
    if (moving) {
      for (Transform* b : bullets) {
        glm::vec3 p = b->Position();
        p.z = p.z > 8 ? -0.6f : p.z + 8.0f / 60.0f;
        b->SetPosition(p);
      }
    }
    manager.UpdatePass();
    manager.LateUpdatePass();
    manager.EndOfFrame();
  }

  void Draw(Renderer& renderer) {
    renderer.BeginFrame();
    world.Draw(renderer);
    renderer.EndFrame();
  }

  SceneManager manager;
  Scene& scene = manager.CreateScene("Bench");
  WorldSystem& world = WorldSystem::Of(manager);
  TestClock clock;
  std::vector<Transform*> bullets;
  ParticleSystemComponent* particles = nullptr;

 private:
  MeshRenderer& Add(MeshKind kind, const std::shared_ptr<Material>& material, glm::vec3 at, glm::vec3 scale, int order) {
    GameObject& object = manager.CreateGameObject("Piece");
    object.transform().SetPosition(at);
    object.transform().SetLocalScale(scale);
    auto& mesh = object.AddComponent<MeshRenderer>();
    mesh.SetMesh(kind);
    mesh.SetSharedMaterial(material);
    mesh.SetSortingOrder(order);
    return mesh;
  }
  void Label(Transform& parent, const std::string& text, glm::vec3 at, glm::vec3 euler) {
    GameObject& object = manager.CreateGameObject("Hp", &parent);
    object.transform().SetLocalPosition(at);
    object.transform().SetLocalEulerAngles(euler);
    auto& label = object.AddComponent<WorldText>();
    label.SetText(text);
    label.SetFontSize(0.42f);
    label.SetOutlineColor(Color(0, 0, 0, 0.19f));
    label.SetOutlineWidth(0.05f);
  }
};

template <typename R>
void Run(benchmark::State& state, R& renderer, bool moving, bool world) {
  Board board;
  board.Step(moving);
  board.Draw(renderer);  // warm the glyph cache and the projections
  for (auto _ : state) {
    board.Step(moving);
    renderer.Invalidate();  // this measures drawing: an idle board's unchanged frame is drawn too
    if (world) {
      board.Draw(renderer);
    } else {
      renderer.BeginFrame();
      renderer.Clear(colors::Black);
      renderer.EndFrame();
    }
  }
  state.counters["drawables"] = double(board.world.Drawables().size());
  if (!world) return;
  state.counters["rebuilt"] = board.world.LastFrame().rebuilt;
  state.counters["vertices"] = renderer.Stats().vertices;
  state.counters["glyphs"] = renderer.Stats().glyphs;
}

// Arguments: 0 idle / 1 moving; 0 the empty frame (the floor) / 1 the world.
void BM_WorldNull(benchmark::State& state) {
  NullRenderer renderer({540, 960}, std::make_shared<FontLibrary>());
  Run(state, renderer, state.range(0) != 0, state.range(1) != 0);
}
BENCHMARK(BM_WorldNull)->Args({0, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMicrosecond);

void BM_WorldOffscreen(benchmark::State& state) {
  OffscreenRenderer renderer({540, 960});
  Run(state, renderer, state.range(0) != 0, state.range(1) != 0);
}
BENCHMARK(BM_WorldOffscreen)->Args({0, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace
