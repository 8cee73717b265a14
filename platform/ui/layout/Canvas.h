#pragma once
// The root of a UI tree: maps canvas units to screen pixels and orders the tree's
// drawing among other canvases.
//
// With ScaleWithScreenSize (the default) the canvas keeps a portrait reference
// resolution's proportions: the scale is screen/reference on the width (match 0),
// on the height (match 1), or a geometric blend in between, so the canvas measures
// screen/scale units and everything laid out in it grows with the screen.
// ConstantPixelSize uses a fixed scale factor.
//
// A canvas on an object that has a RectTransform ancestor is nested: it is laid out
// like any child, and only with overrideSorting does it take its own sorting order.
// Errors: none.
#include <glm/vec2.hpp>

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace mg {

enum class CanvasScaleMode { ScaleWithScreenSize, ConstantPixelSize };

constexpr auto DescribeEnum(CanvasScaleMode) {
  using enum CanvasScaleMode;
  return mg::EnumNames<CanvasScaleMode>({{ScaleWithScreenSize, "scaleWithScreenSize"},
                                   {ConstantPixelSize, "constantPixelSize"}});
}

class Canvas : public Component {
 public:
  static constexpr glm::vec2 kDefaultReferenceResolution{1080, 1920};

  /// The screen size in pixels (set by the UI system every frame; the reference resolution until then).
  glm::vec2 ScreenSize() const { return screenSize_; }
  /// Also resets the safe area to the full screen unless one was set for this size.
  void SetScreenSize(glm::vec2 size);
  /// The part of the screen free of notches and system bars, in screen pixels (top-left origin).
  Rect SafeArea() const { return safeArea_; }
  void SetSafeArea(const Rect& area) { Assign(safeArea_, area); }

  /// ScaleWithScreenSize scales the canvas from the reference resolution (in screen pixels) to
  /// the screen by MatchWidthOrHeight; ConstantPixelSize uses a fixed factor. ScaleFactor reads
  /// them each time it is asked.
  CanvasScaleMode ScaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode) { Assign(scaleMode_, mode); }
  /// The screen size the layouts are designed for, in pixels (1080 x 1920 unless set).
  glm::vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 resolution) { Assign(referenceResolution_, resolution); }
  /// 0 matches the width, 1 the height.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { Assign(match_, match); }
  /// The factor of ConstantPixelSize (and a multiplier of nothing otherwise).
  void SetConstantScaleFactor(float factor) { Assign(constantScale_, factor); }

  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  /// The canvas size in canvas units.
  glm::vec2 CanvasSize() const { return screenSize_ / ScaleFactor(); }
  /// Screen pixels to canvas units and back (no offset: both have their origin at the top-left).
  glm::vec2 ScreenToCanvasPoint(glm::vec2 screen) const { return screen / ScaleFactor(); }
  glm::vec2 CanvasToScreenPoint(glm::vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }

  /// Higher orders draw later (on top) and are hit first.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { Assign(sortingOrder_, order); }
  /// For a nested canvas: whether it draws at its own sorting order rather than with its parent.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { Assign(overrideSorting_, value); }
  /// True when no ancestor has a RectTransform.
  bool IsRootCanvas() const;

  static auto Describe() {
    return mg::Fields(mg::Field("scaleMode", &Canvas::scaleMode_),
                      mg::Field("referenceResolution", &Canvas::referenceResolution_),
                      mg::Field("match", &Canvas::match_),
                      mg::Field("scaleFactor", &Canvas::constantScale_),
                      mg::Field("sortingOrder", &Canvas::sortingOrder_),
                      mg::Field("overrideSorting", &Canvas::overrideSorting_));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 protected:
  void Awake() override;

 private:
  // The UI's layout is cached: a value that really changes reports it.
  template <typename T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteHierarchyChange();
  }

  glm::vec2 screenSize_ = kDefaultReferenceResolution;
  Rect safeArea_{0, 0, kDefaultReferenceResolution.x, kDefaultReferenceResolution.y};
  CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 referenceResolution_ = kDefaultReferenceResolution;
  float match_ = 0;
  float constantScale_ = 1;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace mg
