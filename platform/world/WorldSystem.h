#pragma once
// The world as the player sees it: one per scene manager (SceneManager::Service), it
// keeps the live cameras, lights and drawables of the manager's scenes, finds the main
// camera, and draws the frame's world pass: for each enabled camera (lowest depth first),
// the drawables on layers it sees, sorted (see WorldDrawable.h) and projected through it.
// A drawable whose transform, look and view did not change keeps what it projected, so
// an idle board costs little more than handing its triangles to the renderer.
//
// Frame use: the host registers Draw as a draw pass (before the UI, which draws at
// UiSystem::kDefaultBaseLayer and above) and gives the world its clock, which the
// animated components (trails, particles, animators) read their time from.
//
// Errors: nothing here throws; a frame with no enabled camera draws nothing.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/world/WorldView.h"

namespace mg {

class CameraComponent;
class IClock;
class Renderer;
class SceneManager;
class WorldDrawable;
class WorldLight;

class WorldSystem {
 public:
  /// A world over a manager's scenes (made by Of, through SceneManager::Service).
  explicit WorldSystem(SceneManager& manager);
  WorldSystem(const WorldSystem&) = delete;
  WorldSystem& operator=(const WorldSystem&) = delete;

  /// The world of a scene manager (made on first use).
  static WorldSystem& Of(SceneManager& manager);
  SceneManager& Manager() const { return manager_; }

  // Time.
  /// The clock animated components read (not owned); without one no time passes.
  void SetClock(const IClock* clock) { clock_ = clock; }
  /// Seconds since the previous frame: game time, or real time when unscaled.
  float DeltaTime(bool unscaled = false) const;

  // Screen.
  /// The target size cameras answer screen queries for between draws (each Draw sets it to
  /// the renderer's size).
  void SetScreenSize(glm::ivec2 size);
  glm::ivec2 ScreenSize() const { return screen_; }
  /// The renderer layer the world draws at (default 0, under the UI).
  void SetLayer(int layer) { layer_ = layer; }
  int Layer() const { return layer_; }

  // Cameras and light.
  /// The first live camera flagged main (in the order they went live), or null.
  CameraComponent* MainCamera() const;
  /// The live cameras in the order they went live.
  const std::vector<CameraComponent*>& Cameras() const { return cameras_; }
  /// The first live light's lighting, or the default light.
  WorldLighting Lighting() const;

  // The pass.
  /// Draws every enabled camera's view of the world into the renderer's current frame.
  void Draw(Renderer& renderer);
  /// What the last Draw did.
  const WorldFrameStats& LastFrame() const { return stats_; }
  /// The live drawables, in the order they went live (for tools and tests).
  std::vector<WorldDrawable*> Drawables() const;

  // Membership (called by the components as they go live and stop).
  void Add(WorldDrawable& drawable);
  void Remove(WorldDrawable& drawable);
  /// Cameras and lights keep the order they were added in; adding twice or removing one that is
  /// not there does nothing.
  void Add(CameraComponent& camera);
  void Remove(CameraComponent& camera);
  void Add(WorldLight& light);
  void Remove(WorldLight& light);
  /// A number for seeding what a component randomises for looks (particles), new each call.
  uint32_t NextSeed() { return ++seeds_ * 2654435761u; }

 private:
  struct Item {
    int sortingOrder;
    float depth;
    int queue;
    uint64_t serial;
    WorldDrawable* drawable;
  };
  void DrawCamera(Renderer& renderer, CameraComponent& camera);

  SceneManager& manager_;
  const IClock* clock_ = nullptr;
  glm::ivec2 screen_{540, 960};
  int layer_ = 0;
  std::vector<WorldDrawable*> drawables_;  // unordered: each knows its place; order is by serial
  std::vector<CameraComponent*> cameras_;
  std::vector<WorldLight*> lights_;
  std::vector<Item> items_;
  std::vector<CameraComponent*> drawOrder_;
  uint64_t nextSerial_ = 0;
  uint32_t seeds_ = 0;
  WorldFrameStats stats_;
};

}  // namespace mg
