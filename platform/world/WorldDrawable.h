#pragma once
// Base of everything the world pass draws (meshes, trails, texts, particles). A drawable
// joins its scene manager's world (WorldSystem) while it is live (enabled, on an active
// object of a loaded scene) and leaves when it is not, so the pass walks a list instead
// of searching the scene.
//
// Draw order, per camera: by sorting order (a band: lower bands first, whatever their
// depth; the board's flat floor pieces use a negative band so upright things always
// stand on them), then back to front by the view depth of the object's origin, then by
// render queue, then by the order the drawables went live.
//
// Template fields shared by every drawable: "sortingOrder" (int, default 0).
//
// Errors: none; a drawable with nothing to show returns false from Prepare.
#include <cstdint>

#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class Renderer;
class WorldSystem;
class WorldView;

class WorldDrawable : public Component {
 public:
  /// The band it draws in (see the order above).
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// Multiplies the alpha of everything drawn (fades, the animator's "alpha" channel); [0, 1].
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity);
  /// Ties of equal depth draw lower queues first (the material's queue for meshes).
  virtual int RenderQueue() const;
  /// The order the drawable went live in; later ones draw over earlier ones at equal depth and queue.
  uint64_t Serial() const { return serial_; }

  // The world pass, once per camera per frame: Prepare, then Submit if it returned true.
  /// Brings what this drawable shows up to date for the view and gives the view depth it
  /// sorts by; false when nothing of it shows.
  virtual bool Prepare(const WorldView& view, float& depth) = 0;
  /// Records its drawing at the renderer's current layer.
  virtual void Submit(Renderer& renderer, const WorldView& view) = 0;

  /// The fields every drawable shares, which the drawables' Describe() start with.
  static auto Describe() {
    return Fields(Property("sortingOrder", &WorldDrawable::SortingOrder, &WorldDrawable::SetSortingOrder));
  }

 protected:
  /// Joins the world; a subclass overriding these calls them.
  void OnEnable() override;
  void OnDisable() override;
  /// The world of this drawable's scene manager.
  WorldSystem& World() const;

 private:
  friend class WorldSystem;
  int sortingOrder_ = 0;
  float opacity_ = 1;
  uint64_t serial_ = 0;
  std::size_t index_ = 0;  // place in the world's list while live
};

}  // namespace mg
