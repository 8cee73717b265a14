#pragma once
// Base of the UI elements that draw and that pointers hit: a colour, a tint that
// selectables set for their states (multiplied in), and whether it is a raycast
// target. An element with alpha 0 still catches pointers: a transparent full-screen
// image is how a modal window blocks what lies behind it.
// Errors: none.
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/reflect/Field.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace mg {

class Renderer;
class RectTransform;

/// Where and how an element draws this frame. The renderer's transform already maps
/// `rect` to the screen; `pixelScale` is screen pixels per unit of `rect`, for radii,
/// outline widths and font sizes that must come out in whole pixels.
struct UiDrawContext {
  Renderer& renderer;
  Rect rect;
  float pixelScale = 1;
  float alpha = 1;  // canvas groups' product
  std::function<ImageId(const std::string&)> loadImage;
};

class Graphic : public Component {
 public:
  /// The element's own colour (tints and canvas groups multiply it when drawn); a change shows
  /// in the next frame.
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  /// The colour's alpha alone, what fades drive.
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  /// The state tint a selectable applies (white when none).
  Color Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  /// The colour drawn: colour times tint (canvas groups' alpha comes on top).
  Color DrawColor() const { return color_ * tint_; }
  /// False lets pointer hits pass through this element to whatever is below.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  /// The element's RectTransform (added when missing).
  RectTransform& rectTransform();

  /// Draws the element; called by the UI system in draw order.
  virtual void Draw(UiDrawContext& context) = 0;
  /// Whether a point in local space (the RectTransform's LocalRect space) hits the element.
  virtual bool HitTest(glm::vec2 localPoint) const;

 protected:
  void Awake() override;

 public:
  /// "color" and "raycastTarget": element types list these first in their own Describe().
  static auto Describe() {
    return mg::Fields(mg::Field("color", &Graphic::color_), mg::Field("raycastTarget", &Graphic::raycastTarget_));
  }

 private:
  Color color_ = colors::White;
  Color tint_ = colors::White;
  bool raycastTarget_ = true;
};

}  // namespace mg
