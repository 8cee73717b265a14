#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle stretched from
// the start edge to the value (and a handle placed at it), and set by pressing or
// dragging along the fill's parent rectangle. onValueChanged is raised on a change.
// Errors: none; a value outside the range is clamped into it.
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Field.h"
#include "platform/scene/Handle.h"
#include "platform/signals/Signal.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/widgets/Selectable.h"

namespace mg {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
  friend constexpr auto DescribeEnum(Direction) {
    using enum Direction;
    return mg::EnumNames<Direction>({{LeftToRight, "leftToRight"}, {RightToLeft, "rightToLeft"},
                                     {TopToBottom, "topToBottom"}, {BottomToTop, "bottomToTop"}});
  }

  /// Raised on the main thread with the new value, only when it changed.
  Signal<float> onValueChanged;

  /// The value, within [MinValue, MaxValue].
  float Value() const { return value_; }
  /// Clamped to [min, max] (and rounded with wholeNumbers).
  void SetValue(float value) { Set(value, true); }
  /// As SetValue, without raising onValueChanged (for code that mirrors a model into it).
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  /// Changing the range or the rounding re-clamps the value, raising onValueChanged if it moved.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  /// The value as a fraction of the range, 0 at min.
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  /// Which end is MinValue; setting it redraws the fill and the handle at once.
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  /// The rectangles that show the value; held by handle, so a destroyed one is simply not shown.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  /// A press or a drag on the slider sets the value from the pointer (when interactable).
  void OnPointerDown(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  static auto Describe() {
    return mg::Fields(Selectable::Describe(), mg::Field("minValue", &Slider::min_), mg::Field("maxValue", &Slider::max_),
                      mg::Field("wholeNumbers", &Slider::wholeNumbers_), mg::Field("direction", &Slider::direction_),
                      mg::Field("fillRect", &Slider::fill_), mg::Field("handleRect", &Slider::handle_),
                      mg::Field("value", &Slider::value_));
  }
  /// The layout's fields in (a value of the wrong shape throws, naming each such field; an unknown
  /// one warns) and out (what a copy of the object carries over).
  void ReadFields(const nlohmann::json& fields) override;
  void WriteFields(nlohmann::json& fields) const override;

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void UpdateVisuals();
  void SetFromPointer(glm::vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
};

}  // namespace mg
