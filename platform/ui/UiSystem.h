#pragma once
// The UI host: knows the screen, lays out and draws every canvas, ray casts
// pointers against the UI and routes pointer events to handlers. One per host,
// over the scene manager whose objects carry the canvases.
//
// Frame use: ProcessPointerEvents with the update's raw pointer events (the same
// ones the gesture recogniser gets), then Draw after the board in the render
// phase. Give the gesture recogniser this system (a shared_ptr) as its UI hit
// tester so board touches over UI are flagged.
//
// Caching: the layout pass and the element list are kept from frame to frame and made again
// only when something they depend on changed: the scene manager's HierarchyVersion (rectangles,
// transforms, activity, components, children and their order, canvases, canvas groups, masks), the
// screen size or safe area, or the stamp of a layout component's public settings. What elements
// draw (colours, texts, sprites, fills) is read from them every frame and needs no rebuild.
//
// Order: canvases by sorting order (ties keep the order they were created in),
// and within a canvas parents before children, siblings in order. Later draws
// over earlier; ray casts go the other way. A canvas's sorting order maps to the
// renderer layer BaseLayer() + order.
// Errors: none thrown; faults of handlers and elements are logged by the event system and the
// renderer.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/IUiHitTester.h"
#include "platform/input/PointerEvent.h"
#include "platform/render/Geometry.h"
#include "platform/ui/UiComponents.h"

namespace mg {

class Canvas;
class EventSystem;
class GameObject;
class Graphic;
class IUiLayoutParameters;
class Renderer;
class SceneManager;
class UiRenderer;

/// One element as the pass sees it this frame.
struct UiElement {
  Graphic* graphic = nullptr;
  Affine2D toScreen;     // local space to screen pixels
  Rect localRect;        // the RectTransform's local rectangle
  float alpha = 1;       // canvas groups' product
  bool clipped = false;  // under a mask
  Rect clip;             // the masks' intersection in screen pixels
  bool blocksRaycasts = true;
  bool visible = true;   // false for a mask's hidden graphic
  int sortingOrder = 0;
};

struct RaycastResult {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  int sortingOrder = 0;
};

class UiSystem : public IUiHitTester {
 public:
  /// Renderer layer of sorting order 0: above whatever the board draws.
  static constexpr int kDefaultBaseLayer = 1000;

  /// The UI over `manager`'s canvases; the host makes one and hands it to the manager's services.
  explicit UiSystem(SceneManager& manager);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The manager whose objects carry the canvases.
  SceneManager& Manager() const { return manager_; }

  /// The screen (render target) size in pixels; canvases scale to it.
  void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
  glm::vec2 ScreenSize() const { return screenSize_; }
  /// The safe area in screen pixels (top-left origin); unset is the whole screen.
  void SetSafeArea(const Rect& area) { safeArea_ = area; }
  /// Back to the whole screen.
  void ClearSafeArea() { safeArea_.reset(); }
  Rect SafeArea() const { return safeArea_.value_or(Rect{0, 0, screenSize_.x, screenSize_.y}); }
  /// The renderer layer sorting order 0 maps to; canvases draw at base + their order.
  void SetBaseLayer(int layer) { baseLayer_ = layer; }
  int BaseLayer() const { return baseLayer_; }

  /// The active root canvases in draw order.
  std::vector<Canvas*> RootCanvases() const;
  /// Pushes the screen to every canvas and runs the layout pass (fitters, then groups and safe
  /// areas), whether or not anything changed.
  void UpdateLayout();
  /// Every drawable and hittable element in draw order, laid out; the list of the last call when
  /// nothing it depends on changed since.
  const std::vector<UiElement>& CollectElements();
  /// Forgets the cached layout and element list (for a change no setter reports).
  void MarkDirty() { built_ = false; }
  /// How many times the element list was made (for tests and benchmarks of the cache).
  std::uint64_t RebuildCount() const { return rebuilds_; }

  /// Every raycast target under a screen point, topmost first. Graphics under a
  /// canvas group that does not block raycasts, outside their masks, or inactive are skipped.
  std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
  /// The topmost raycast target under a screen point, or nothing.
  std::optional<RaycastResult> Raycast(glm::vec2 screenPoint);
  /// True when a raycast target (a transparent modal blocker included) lies under the point.
  bool IsOverUi(glm::vec2 screenPoint) const override;

  /// Routes a batch of raw pointer events (oldest first) to the UI's handlers.
  void ProcessPointerEvents(std::span<const PointerEvent> events);
  /// Ends every pointer held on the UI without clicks (focus lost, scene change).
  void CancelAllPointers(double time);
  /// The pointer router, owned by this system.
  EventSystem& Events() { return *events_; }

  /// Lays out and draws every canvas through the renderer (inside its frame); the
  /// screen size becomes the renderer's target size.
  void Draw(Renderer& renderer);

 private:
  struct Chunk;
  struct Stamp {
    const IUiLayoutParameters* component;
    std::uint64_t value;
  };
  bool IsDirty() const;
  void Rebuild();
  std::vector<RaycastResult> Hits(glm::vec2 screenPoint, bool firstOnly);
  void Walk(GameObject& object, const Affine2D& parentToScreen, const Rect& parentRect, float alpha, bool blocks,
            std::optional<Rect> clip, int chunk, bool isRoot);

  SceneManager& manager_;
  glm::vec2 screenSize_{1080, 1920};
  std::optional<Rect> safeArea_;
  int baseLayer_ = kDefaultBaseLayer;
  std::vector<UiElement> elements_;
  std::vector<Chunk> chunks_;
  // What the kept list was built from.
  bool built_ = false;
  std::uint64_t builtVersion_ = 0;
  glm::vec2 builtScreen_{0};
  Rect builtSafeArea_;
  std::vector<Stamp> stamps_;
  std::uint64_t rebuilds_ = 0;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<UiRenderer> renderer_;
};


}  // namespace mg
