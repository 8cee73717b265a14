#pragma once
// The placement of a UI object inside its parent's rectangle.
//
// UI space follows the screen: units are canvas pixels (screen pixels divided by
// the canvas scale), x to the right, y DOWN. Anchors and the pivot are fractions of
// the parent's rectangle and of the own rectangle, (0, 0) the top-left corner and
// (1, 1) the bottom-right one.
//
//   anchor corners   = parent rect min + anchorMin/anchorMax * parent size
//   size             = (anchor corners' distance) + sizeDelta
//   pivot point      = lerp(anchor corners, pivot) + anchoredPosition
//
// The anchored position is the object's Transform local position (x, y), so a
// tween of the local position moves the element; the Transform's scale and its z
// rotation (degrees, clockwise on screen) apply about the pivot. An object without
// a RectTransform between UI objects is transparent to layout.
//
// The default (anchors 0..1, no size delta) fills the parent.
// Errors: none thrown; a degenerate mapping (zero scale) returns false.
#include <glm/vec2.hpp>

#include "platform/reflect/JsonCodec.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace mg {

class Canvas;
class Camera;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  /// Its object reports placement and hierarchy changes, which the UI's cached layout depends on.
  RectTransform() { TrackHierarchyChanges(); }

  /// Where the rectangle's corners are tied to the parent's, as fractions of its size (0, 0 the
  /// top-left, 1, 1 the bottom-right); equal anchors give a fixed-size element. Read at layout.
  glm::vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(glm::vec2 value) { Assign(anchorMin_, value); }
  /// The bottom-right anchor (see AnchorMin).
  glm::vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(glm::vec2 value) { Assign(anchorMax_, value); }
  /// Sets both anchors to one point (a fixed-size element placed relative to it).
  void SetAnchors(glm::vec2 point) {
    Assign(anchorMin_, point);
    Assign(anchorMax_, point);
  }
  /// The point of the rectangle (fractions of its size) it is placed, rotated and scaled about.
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 value) { Assign(pivot_, value); }
  /// Own size minus the distance between the anchors, in canvas units (the size itself when the
  /// anchors meet).
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(glm::vec2 value) { Assign(sizeDelta_, value); }
  /// The pivot's offset from its anchor reference point (the Transform's local x, y).
  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 value);

  /// The own rectangle's top-left and bottom-right corners relative to their anchor
  /// corners (margins: a stretched element inset by 10 has offsetMin (10, 10), offsetMax (-10, -10)).
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  /// Setting one corner moves that corner only (size and position change); the other stays.
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  /// Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// An extra scale about the pivot that is not stored in the Transform (a button's press).
  float DisplayScale() const { return displayScale_; }
  void SetDisplayScale(float scale) { Assign(displayScale_, scale); }

  /// The own size in canvas units.
  glm::vec2 Size() const { return LocalRect().Size(); }
  /// The own rectangle in local space (origin at the pivot).
  Rect LocalRect() const;
  /// Maps local space to canvas units (canvas top-left is the origin).
  Affine2D LocalToCanvas() const;
  /// Maps local space to screen pixels.
  Affine2D LocalToScreen() const;
  /// The rectangle's bounding box in canvas units and in screen pixels.
  Rect CanvasRect() const;
  Rect ScreenRect() const;
  /// The pivot point in screen pixels.
  glm::vec2 ScreenPosition() const;

  /// Screen point to this rectangle's local space; false when the mapping is degenerate (zero scale).
  bool ScreenToLocalPoint(glm::vec2 screen, glm::vec2& local) const;
  /// True when the screen point lies inside the rectangle (rotation and scale respected).
  bool ContainsScreenPoint(glm::vec2 screen) const;
  /// Screen pixels to canvas units of the canvas this element is laid out on (and back).
  glm::vec2 ScreenToCanvasPoint(glm::vec2 screen) const;
  glm::vec2 CanvasToScreenPoint(glm::vec2 canvasPoint) const;
  /// A world point seen through a camera, in canvas units (the z of the screen point is dropped).
  glm::vec2 WorldToCanvasPoint(const Camera& camera, glm::vec3 world) const;

  /// The own rectangle in local space given the parent's local rectangle (for walks
  /// that already know it; LocalRect asks the parent).
  Rect LocalRectIn(const Rect& parentRect) const;
  /// Maps local space to the parent's local space given the parent's local rectangle.
  Affine2D LocalPlacementIn(const Rect& parentRect) const;

  /// The nearest ancestor object's RectTransform, or nullptr.
  RectTransform* ParentRect() const;
  /// The root canvas this element is laid out on (the top of its UI tree), or nullptr.
  Canvas* GetCanvas() const;

  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  /// The forms layouts give a rectangle in: "anchors" (a preset name, [x, y] or [minX, minY, maxX,
  /// maxY]), a "pivot" that may be a point name, "size" for "sizeDelta", "position", "margins"
  /// [left, top, right, bottom] and the offsets; a copy carries anchors, pivot and size only.
  struct AnchorSpan {
    glm::vec2 min{0}, max{0};
    friend bool operator==(const AnchorSpan&, const AnchorSpan&) = default;
  };
  struct PivotPoint {
    glm::vec2 point{0};
    friend bool operator==(const PivotPoint&, const PivotPoint&) = default;
  };
  struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
  };
  static auto Describe() {
    return mg::Fields(mg::Property("anchors", &RectTransform::Anchors, &RectTransform::SetAnchorSpan).ReadOnly(),
                      mg::Field("anchorMin", &RectTransform::anchorMin_),
                      mg::Field("anchorMax", &RectTransform::anchorMax_),
                      mg::Property("pivot", &RectTransform::PivotAt, &RectTransform::SetPivotAt),
                      mg::Field("sizeDelta", &RectTransform::sizeDelta_),
                      mg::Field("size", &RectTransform::sizeDelta_).ReadOnly(),
                      mg::Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
                          .ReadOnly(),
                      mg::Property("margins", &RectTransform::GetMargins, &RectTransform::SetMargins).ReadOnly(),
                      mg::Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin).ReadOnly(),
                      mg::Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax).ReadOnly());
  }
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  AnchorSpan Anchors() const { return {anchorMin_, anchorMax_}; }
  void SetAnchorSpan(AnchorSpan span) {
    Assign(anchorMin_, span.min);
    Assign(anchorMax_, span.max);
  }
  PivotPoint PivotAt() const { return {pivot_}; }
  void SetPivotAt(PivotPoint pivot) { Assign(pivot_, pivot.point); }
  Margins GetMargins() const;
  void SetMargins(Margins margins);
  // Layouts are cached: a value that really changes reports it.
  template <typename T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteHierarchyChange();
  }

  glm::vec2 anchorMin_{0, 0};
  glm::vec2 anchorMax_{1, 1};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 sizeDelta_{0, 0};
  float displayScale_ = 1;
};

template <>
struct JsonCodec<RectTransform::AnchorSpan> {
  static bool Read(const Json& json, RectTransform::AnchorSpan& out, ReadContext& context);
  static Json Write(const RectTransform::AnchorSpan& value, WriteContext& context);
};
template <>
struct JsonCodec<RectTransform::PivotPoint> {
  static bool Read(const Json& json, RectTransform::PivotPoint& out, ReadContext& context);
  static Json Write(const RectTransform::PivotPoint& value, WriteContext& context);
};
template <>
struct JsonCodec<RectTransform::Margins> {
  static bool Read(const Json& json, RectTransform::Margins& out, ReadContext& context);
  static Json Write(const RectTransform::Margins& value, WriteContext& context);
};

/// Inverse of an affine map; false when it has none.
bool InvertAffine(const Affine2D& m, Affine2D& inverse);
/// The bounding box of a rectangle mapped through an affine transform.
Rect TransformRect(const Affine2D& m, const Rect& rect);

}  // namespace mg
