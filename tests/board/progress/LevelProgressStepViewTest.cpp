/*
 * Drives a progress step view through its property notifications and its by-name property reads.
 * The fixture places the view in a bare scene as step 3 and subscribes before a test calls any
 * setter, so the recorded names are exactly what the setters raised.
 */
#include "board/progress/LevelProgressStepView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/ui/binding/DataContext.h"

namespace mg::test {
namespace {

void Record(std::vector<std::string>& seen, const std::string& name) { seen.push_back(name); }

class LevelProgressStepViewTest : public ::testing::Test {
 protected:
  LevelProgressStepViewTest() {
    scenes.CreateScene("Game");
    view = &scenes.CreateGameObject("Step").AddComponent<LevelProgressStepView>();
    view->step = 3;
    connection = view->Bindable().PropertyChanged.Connect(seen, &Record);
  }
  bool Read(const char* name) const { return PropertyToBool(view->Bindable().GetProperty(name)); }

  SceneManager scenes;
  LevelProgressStepView* view = nullptr;
  std::vector<std::string> seen;
  // Declared last so that it is destroyed first, before the list its handler writes to and the
  // scenes that own the view.
  ScopedConnection connection;
};

TEST_F(LevelProgressStepViewTest, ChangesRaiseTheirNotificationsInOrderAndUnchangedValuesNone) {
  view->SetCurrentStep(2);
  // Current and Filled both read false at 2, since the step is 3, yet both are raised:
  // notification follows the stored value changing, not the derived results.
  EXPECT_EQ(seen, (std::vector<std::string>{"Current", "Filled", "currentStep"}));
  seen.clear();
  view->SetCurrentStep(2);
  // Empty is the type the view starts with, so setting it counts as no change.
  view->SetType(LevelStepType::Empty);
  EXPECT_TRUE(seen.empty());

  view->SetType(LevelStepType::Gem);
  EXPECT_EQ(seen, (std::vector<std::string>{"Gem", "Key", "type"}));
}

TEST_F(LevelProgressStepViewTest, TheBindablePropertiesFollowTheStep) {
  struct Case {
    int currentStep;
    bool current, filled;
  } cases[] = {{0, false, false}, {2, false, false}, {3, true, true}, {4, false, true}};
  // With step 3, Current means equality and Filled means reached: at 4 the step is no longer
  // current but stays filled.
  for (const Case& c : cases) {
    view->SetCurrentStep(c.currentStep);
    EXPECT_EQ(Read("Current"), c.current) << c.currentStep;
    EXPECT_EQ(Read("Filled"), c.filled) << c.currentStep;
  }
  view->SetType(LevelStepType::Key);
  EXPECT_TRUE(Read("Key"));
  EXPECT_FALSE(Read("Gem"));
  EXPECT_EQ(PropertyToDouble(view->Bindable().GetProperty("Step")), 3.0);
  ASSERT_NE(view->GetComponent<DataContext>(), nullptr) << "bindings below find it";
  EXPECT_EQ(view->GetComponent<DataContext>()->GetViewModel().get(), &view->Bindable());
}

}  // namespace
}  // namespace mg::test
