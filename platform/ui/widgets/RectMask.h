#pragma once
// Clips the drawing and the pointer hits of everything below its object to the
// object's rectangle (its screen bounding box when rotated). `Mask` is the same
// clip that can also hide its own graphic (showMaskGraphic false), as a scroll
// view's viewport usually does.
// Errors: none.
#include "platform/reflect/Field.h"
#include "platform/scene/Component.h"

namespace mg {

class RectMask : public Component {
 public:
  static auto Describe() { return mg::Fields(); }
  /// The layout's fields (a value of the wrong shape throws, naming each such field; an unknown one
  /// warns).
  void ReadFields(const nlohmann::json& fields) override;
};

class Mask : public RectMask {
 public:
  /// False hides the object's own graphic while still clipping (a scroll view's viewport).
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) {
    if (value == showMaskGraphic_) return;
    showMaskGraphic_ = value;
    NoteHierarchyChange();  // the UI's element list holds what is shown
  }
  static auto Describe() { return mg::Fields(mg::Field("showMaskGraphic", &Mask::showMaskGraphic_)); }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace mg
