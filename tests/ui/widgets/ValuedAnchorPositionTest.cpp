/*
 * Checks a marker placed along its parent at the share current / maximum of the parent's width.
 * The share is held between 0 and 1, and a maximum that makes no sense puts the marker at the
 * start.
 */
#include "ui/widgets/ValuedAnchorPosition.h"

#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"

namespace mg::test {
namespace {

class ValuedAnchorPositionTest : public WidgetFixture {};

TEST_F(ValuedAnchorPositionTest, StandsAtItsShareOfTheParentsWidthHeldToTheBar) {
  GameObject& bar = MakeUi("Bar", {500, 30});
  GameObject& marker = MakeUi("Marker", {10, 30}, &bar);
  RectTransform& rect = *marker.GetComponent<RectTransform>();
  // An offset that fits no case: placing the marker must replace x and also set y back to 0.
  rect.SetAnchoredPosition({7, 9});
  ValuedAnchorPosition& position = marker.AddComponent<ValuedAnchorPosition>();
  struct Case {
    float max, current, x;
  };
  // On a width of 500, 25 of 100 gives 125, while 150 of 100 stops at 500. Zero, negative, NaN and
  // infinite maximums, like a NaN current value, give 0.
  const Case cases[] = {{100, 25, 125}, {100, 100, 500}, {100, 0, 0},        {3, 1, 500.0f / 3},
                        {100, 150, 500}, {100, -5, 0},   {0, 10, 0},         {-10, 5, 0},
                        {NAN, 1, 0},     {100, NAN, 0},  {INFINITY, 1, 0}};
  for (const Case& c : cases) {
    position.Set(c.max, c.current);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, c.x) << c.max << " " << c.current;
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
  }
  // Either value alone places it too.
  position.Set(100, 50);
  position.SetCurrentValue(10);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 50);
  // The current value of 10 is kept from the call before: 10 / 20 * 500 = 250.
  position.SetMaxValue(20);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 250);
}

}  // namespace
}  // namespace mg::test
