/*
 * Keeps the lists of live cameras, lights and drawables, which components join and leave through
 * Add and Remove, and draws them. Draw sorts the cameras by depth and runs DrawCamera for each,
 * which clears the camera's area, asks the drawables on its layers to prepare, sorts those that
 * show and submits them. The item and camera-order lists are members, so their storage is reused
 * from frame to frame.
 */
#include "platform/world/WorldSystem.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/IClock.h"
#include "platform/world/CameraComponent.h"
#include "platform/world/WorldDrawable.h"
#include "platform/world/WorldLight.h"

namespace mg {
namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void RemoveKeepingOrder(std::vector<T*>& list, T& item) {
  // Shifts the rest down instead of swapping, since MainCamera and Lighting pick the earliest
  // entry that qualifies.
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

WorldSystem::WorldSystem(SceneManager& manager) : manager_(manager) {}

WorldSystem& WorldSystem::Of(SceneManager& manager) { return manager.Service<WorldSystem>(); }

float WorldSystem::DeltaTime(bool unscaled) const {
  if (clock_ == nullptr) return 0;
  return static_cast<float>(unscaled ? clock_->UnscaledDeltaTime() : clock_->DeltaTime());
}

// Each side is at least 1, so a 0 by 0 target is kept as 1 by 1.
void WorldSystem::SetScreenSize(glm::ivec2 size) { screen_ = glm::max(size, glm::ivec2(1)); }

CameraComponent* WorldSystem::MainCamera() const {
  for (CameraComponent* camera : cameras_)
    if (camera->main) return camera;
  return nullptr;
}

WorldLighting WorldSystem::Lighting() const { return lights_.empty() ? WorldLighting{} : lights_.front()->Lighting(); }

void WorldSystem::Add(WorldDrawable& drawable) {
  // The index alone proves nothing: it starts at 0 and goes stale after a removal, so the slot
  // must also hold this drawable.
  if (drawable.index_ < drawables_.size() && drawables_[drawable.index_] == &drawable) return;
  drawable.index_ = drawables_.size();
  // A fresh serial on every join, so a drawable that is disabled and enabled again counts as the
  // newest.
  drawable.serial_ = ++nextSerial_;
  drawables_.push_back(&drawable);
}

void WorldSystem::Remove(WorldDrawable& drawable) {
  const std::size_t index = drawable.index_;
  if (index >= drawables_.size() || drawables_[index] != &drawable) return;
  // The list is unordered (sorting uses serials), so the last one fills the gap.
  drawables_[index] = drawables_.back();
  // Removing B from [A, B, C] leaves [A, C] with C's index now 1. If the drawable is itself last,
  // this rewrites its own index and changes nothing.
  drawables_[index]->index_ = index;
  drawables_.pop_back();
}

std::vector<WorldDrawable*> WorldSystem::Drawables() const {
  std::vector<WorldDrawable*> ordered = drawables_;
  std::sort(ordered.begin(), ordered.end(), [](const WorldDrawable* a, const WorldDrawable* b) { return a->serial_ < b->serial_; });
  return ordered;
}

void WorldSystem::Add(CameraComponent& camera) { AddOnce(cameras_, camera); }
void WorldSystem::Remove(CameraComponent& camera) { RemoveKeepingOrder(cameras_, camera); }
void WorldSystem::Add(WorldLight& light) { AddOnce(lights_, light); }
void WorldSystem::Remove(WorldLight& light) { RemoveKeepingOrder(lights_, light); }

void WorldSystem::Draw(Renderer& renderer) {
  stats_ = {};
  SetScreenSize(renderer.Size());
  // Sorts a copy, because cameras_ must stay in joining order for MainCamera. The stable sort
  // keeps cameras of equal depth in that order too.
  drawOrder_ = cameras_;
  std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                   [](const CameraComponent* a, const CameraComponent* b) { return a->depth < b->depth; });
  const int previousLayer = renderer.Layer();
  const BlendMode previousBlend = renderer.GetBlendMode();
  renderer.SetLayer(layer_);
  for (CameraComponent* camera : drawOrder_) DrawCamera(renderer, *camera);
  renderer.SetLayer(previousLayer);
  renderer.SetBlendMode(previousBlend);
}

void WorldSystem::DrawCamera(Renderer& renderer, CameraComponent& component) {
  ++stats_.cameras;
  uint64_t stamp = 0;
  const WorldLighting lighting = Lighting();
  const Camera& camera = component.PrepareView(screen_, &renderer, lighting, stamp);
  if (component.clearFlags == CameraClearFlags::SolidColor) {
    const Rect area = camera.PixelRect();
    // A full clear is used only when the camera covers the whole screen; a smaller area is filled
    // instead, so what earlier cameras drew outside it survives.
    if (area.x <= 0 && area.y <= 0 && area.xMax() >= float(screen_.x) && area.yMax() >= float(screen_.y)) {
      renderer.Clear(component.backgroundColor);
    } else {
      renderer.SetBlendMode(BlendMode::None);
      renderer.FillRect(area, component.backgroundColor);
    }
  }
  const WorldView view(camera, lighting, &renderer, stamp, &stats_, manager_.FindService<Resources>());
  items_.clear();
  // Walks the live list directly, so Prepare must not enable or disable drawables.
  for (WorldDrawable* drawable : drawables_) {
    if (!component.Sees(drawable->gameObject().Layer())) continue;
    float depth = 0;
    if (!drawable->Prepare(view, depth)) {
      // Counts only drawables that Prepare turned down; those on layers the camera does not see
      // are skipped uncounted.
      ++stats_.culled;
      continue;
    }
    items_.push_back({drawable->SortingOrder(), depth, drawable->RenderQueue(), drawable->Serial(), drawable});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Farther first: depth 10 draws before depth 4. The comparison is exact, so queue and serial
    // decide only between identical depths.
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.serial < b.serial;
  });
  for (const Item& item : items_) {
    // Reset before each item, since the previous Submit may have left another blend mode set.
    renderer.SetBlendMode(BlendMode::Alpha);
    item.drawable->Submit(renderer, view);
  }
  stats_.drawn += int(items_.size());
}

}  // namespace mg
