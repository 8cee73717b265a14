#pragma once
// A scene manager with its world on a test clock, the world test data as resources, and
// small builders for cameras and renderers made in code.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/TestClock.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WorldComponents.h"
#include "platform/world/WorldSystem.h"

#include "tests/platform/render/FakeFontMetrics.h"

namespace mg::test {

class WorldFixture : public ::testing::Test {
 protected:
  WorldFixture() {
    manager.ProvideService(resources);
    RegisterWorldComponents();
    world.SetClock(&clock);
    world.SetScreenSize({540, 960});
  }

  /// One frame of the given seconds: updates, late updates, end of frame (no drawing).
  void Frame(double seconds = 1.0 / 60.0) {
    clock.Frame(seconds);
    manager.UpdatePass();
    manager.LateUpdatePass();
    manager.EndOfFrame();
  }
  /// Draws the world alone into a renderer's frame.
  void Draw(Renderer& target) {
    target.BeginFrame();
    world.Draw(target);
    target.EndFrame();
  }
  /// A perspective camera at position looking at target.
  CameraComponent& MakeCamera(glm::vec3 position, glm::vec3 target, float fieldOfView = 50) {
    GameObject& object = manager.CreateGameObject("Camera");
    object.transform().SetPosition(position);
    object.transform().LookAt(target);
    CameraComponent& camera = object.AddComponent<CameraComponent>();
    camera.fieldOfView = fieldOfView;
    camera.clearFlags = CameraClearFlags::Nothing;
    return camera;
  }
  /// A mesh on a new object at position with a material of its own in that colour.
  MeshRenderer& MakeMesh(const std::string& name, MeshKind kind, glm::vec3 position, Color color = colors::White,
                         Transform* parent = nullptr) {
    GameObject& object = manager.CreateGameObject(name, parent);
    object.transform().SetPosition(position);
    MeshRenderer& mesh = object.AddComponent<MeshRenderer>();
    mesh.SetMesh(kind);
    auto material = std::make_shared<Material>(name);
    material->SetBaseColor(color);
    material->SetLit(false);  // its own colour on every face, so a test can tell who drew what
    mesh.SetSharedMaterial(material);
    return mesh;
  }
  /// The colours of the last frame's vertices in the order drawn, each run of one colour once.
  static std::vector<Color32> DrawnColours(const Renderer& target) {
    std::vector<Color32> runs;
    for (const Vertex& v : target.Frame().vertices)
      if (runs.empty() || !(runs.back() == v.color)) runs.push_back(v.color);
    return runs;
  }
  static Color32 C32(Color c) { return c.ToColor32(); }

  Resources resources{MG_TEST_DATA_DIR "/world"};  // before the manager, which serves it
  SceneManager manager;
  Scene& scene = manager.CreateScene("World");
  WorldSystem& world = WorldSystem::Of(manager);
  TestClock clock;
  NullRenderer renderer{{540, 960}, FakeFonts()};

 private:
};

}  // namespace mg::test
