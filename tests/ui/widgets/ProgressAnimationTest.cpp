/*
 * Checks a bar that grows to reach the items laid out along it. Init collects the active item
 * rectangles and sets the width to zero; Animate then takes an index into that list, and
 * AnimateToEnd goes to the end point. Widths are distances from the start point on the canvas, so
 * nested items count with their parents' offsets.
 */
#include "ui/widgets/ProgressAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"

namespace mg::test {
namespace {

class ProgressAnimationTest : public WidgetFixture {
 protected:
  // The start is at x 40 and the end at 940, so a full bar is 900 wide. The items give 140 - 40 =
  // 100 for A, 300 for B, 440 - 40 = 400 for B.inner and 800 for C.
  ProgressAnimationTest() {
    GameObject& bar = MakeUi("Bar", {300, 20});
    bar.transform().SetLocalPosition({40, 100, 0});
    GameObject& start = MakeUi("Start", {0, 0});
    start.transform().SetLocalPosition({40, 100, 0});
    GameObject& end = MakeUi("End", {0, 0});
    end.transform().SetLocalPosition({940, 100, 0});
    // The items: two in a row, one nested a level down inside the second, one inactive, one
    // under an inactive group.
    GameObject& items = MakeUi("Items", {1000, 50});
    AddItem("A", 140, items);
    GameObject& b = AddItem("B", 340, items);
    AddItem("B.inner", 100, b);  // 340 + 100 on the canvas
    AddItem("Hidden", 600, items).SetActive(false);
    GameObject& group = AddItem("Group", 700, items);
    AddItem("InGroup", 10, group);
    // InGroup stays active itself and is ruled out by its parent, so a test of the item's own flag
    // alone would let it in.
    group.SetActive(false);
    AddItem("C", 840, items);

    progress = &bar.AddComponent<ProgressAnimation>();
    progress->ReadFields({{"Progress", "../Bar"}, {"StartPoint", "../Start"}, {"EndPoint", "../End"},
                          {"ItemsParent", "../Items"}});
    barRect = bar.GetComponent<RectTransform>();
  }
  GameObject& AddItem(const std::string& name, float x, GameObject& parent) {
    GameObject& item = MakeUi(name, {20, 20}, &parent);
    item.transform().SetLocalPosition({x, 0, 0});
    return item;
  }
  std::vector<std::string> ItemNames() const {
    std::vector<std::string> names;
    // Names are read in list order, because that order is what the indexes given to Animate refer
    // to.
    for (const auto& item : progress->Items()) names.push_back(item->gameObject().Name());
    return names;
  }
  float Width() const { return barRect->Size().x; }

  ProgressAnimation* progress = nullptr;
  RectTransform* barRect = nullptr;
};

TEST_F(ProgressAnimationTest, InitTakesTheActiveRectanglesAtAnyDepthInHierarchyOrderAndEmptiesTheBar) {
  progress->Init();
  EXPECT_EQ(ItemNames(), (std::vector<std::string>{"A", "B", "B.inner", "C"}));
  EXPECT_FLOAT_EQ(Width(), 0);
  EXPECT_FLOAT_EQ(barRect->Size().y, 20) << "the height stays";
}

TEST_F(ProgressAnimationTest, AnimateGrowsTheBarToTheItemOrTheEndAndIgnoresIndexesOutsideTheItems) {
  progress->Init();
  struct Case {
    int index;
    float width;
  };
  // The order is mixed on purpose: going from index 2 to 1 makes the bar shrink from 400 to 300,
  // so it must follow the item in both directions.
  for (const Case& c : {Case{0, 100}, Case{2, 400}, Case{1, 300}, Case{3, 800}}) {
    progress->Animate(c.index);
    Seconds(0.6);
    EXPECT_NEAR(Width(), c.width, 0.01f) << c.index;
  }
  // With four items the last index is 3, so 4 is the first one past the end. The bar keeps the 800
  // it reached for C.
  for (int index : {4, -1, 100}) {
    progress->Animate(index);
    Seconds(0.6);
    EXPECT_NEAR(Width(), 800, 0.01f) << "index " << index << " does nothing";
  }
  progress->AnimateToEnd();
  // Partway through the bar lies between C at 800 and the end at 900, which shows that it moves on
  // from its present width instead of jumping or starting over.
  Seconds(0.3);
  EXPECT_GT(Width(), 800);
  EXPECT_LT(Width(), 900);
  Seconds(0.3);
  EXPECT_NEAR(Width(), 900, 0.01f);
  EXPECT_FLOAT_EQ(barRect->Size().y, 20);
}

}  // namespace
}  // namespace mg::test
