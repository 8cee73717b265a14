/*
 * Checks a text that counts from its current value to a target. Setting a different target raises
 * init at once, start after the delay and complete at the end, when the current value takes over
 * the target. The fixture logs these events in order through AnimationTriggers, which can also run
 * commands of the view model above it. The formatting of a single step is checked apart from the
 * timing.
 */
#include "ui/widgets/TextFieldValueAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ViewModel.h"
#include "ui/widgets/AnimationTriggers.h"

namespace mg::test {
namespace {

class TextFieldValueAnimatorTest : public WidgetFixture {
 protected:
  // Triggers, label and animator share one object, so the paths "." find them there. With a delay
  // of 0.5 and a duration of 1, a count is over 1.5 seconds after its target is set.
  TextFieldValueAnimatorTest() {
    GameObject& counter = MakeUi("Counter");
    triggers = &counter.AddComponent<AnimationTriggers>();
    label = &counter.AddComponent<Text>();
    label->SetText("start");
    animator = &counter.AddComponent<TextFieldValueAnimator>();
    animator->ReadFields({{"TextField", "."}, {"Triggers", "."}, {"Format", "+{0}"}, {"Duration", 1.0},
                          {"Delay", 0.5}});
    for (auto [event, name] : {std::pair{&triggers->OnInit, "init"}, std::pair{&triggers->OnStart, "start"},
                               std::pair{&triggers->OnComplete, "complete"}}) {
      // Each handler owns a copy of its name, since the loop variable is gone by the time an event
      // is raised.
      event->Subscribe(triggers->GetLifetime().Watch(), [this, name = std::string(name)] { log.push_back(name); });
    }
  }

  AnimationTriggers* triggers = nullptr;
  Text* label = nullptr;
  TextFieldValueAnimator* animator = nullptr;
  std::vector<std::string> log;
};

TEST_F(TextFieldValueAnimatorTest, ATargetEqualToTheCurrentValueDoesNotAnimate) {
  animator->SetCurrentValue(40);
  // The label still reads "start" afterwards, so neither setting the current value nor an equal
  // target writes the text.
  animator->SetTargetValue(40);
  EXPECT_FALSE(animator->IsAnimating());
  Seconds(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(label->GetText(), "start");

}

TEST_F(TextFieldValueAnimatorTest, RaisesInitStartAndCompleteInOrderAndEndsOnTheFormattedTarget) {
  animator->SetTargetValue(250);
  EXPECT_EQ(log, (std::vector<std::string>{"init"}));
  EXPECT_EQ(animator->CurrentValue(), 0);

  Seconds(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"init"})) << "still in its delay";
  EXPECT_EQ(label->GetText(), "start");

  // 0.9 seconds in all, which is 0.4 into the count. The first character shows that the steps in
  // between are formatted too, not just the last one.
  Seconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"init", "start"}));
  EXPECT_EQ(label->GetText().front(), '+');
  EXPECT_EQ(animator->CurrentValue(), 0) << "the current value moves at the end";

  Seconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"init", "start", "complete"}));
  EXPECT_EQ(label->GetText(), "+250");
  EXPECT_EQ(animator->CurrentValue(), 250);
  EXPECT_FALSE(animator->IsAnimating());

  // Counting down works the same way.
  log.clear();
  // The count starts from 250, the value the previous run left behind.
  animator->SetTargetValue(7);
  Seconds(2);
  EXPECT_EQ(log, (std::vector<std::string>{"init", "start", "complete"}));
  EXPECT_EQ(label->GetText(), "+7");
}

TEST_F(TextFieldValueAnimatorTest, TheTriggersRunTheLayoutsCommandsOnTheViewModelAbove) {
  auto model = std::make_shared<ViewModel>();
  int done = 0;
  model->RegisterCommand("OnCountDone", [&] { ++done; });
  canvas.AddComponent<DataContext>().SetViewModel(model);
  // A trigger accepts a list of commands or a single name. The unknown name under OnStart must not
  // keep the count from reaching its end.
  triggers->ReadFields({{"OnComplete", {"OnCountDone"}}, {"OnStart", "NoSuchCommand"}});

  animator->SetTargetValue(3);
  Seconds(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(log.back(), "complete") << "code handlers still run with the layout's commands";
}

TEST_F(TextFieldValueAnimatorTest, EachStepShowsTheWholeNumberWithHalvesToEven) {
  // The text of a step is the format filled with the rounded value.
  struct Case {
    double value;
    const char* text;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. -0.5 rounds to zero and must
  // be shown without a minus sign.
  for (const Case& c : {Case{2.5, "+2"}, Case{3.5, "+4"}, Case{-0.5, "+0"}, Case{99.51, "+100"}}) {
    EXPECT_EQ(animator->TextFor(c.value), c.text) << c.value;
  }
  animator->Format.clear();
  EXPECT_EQ(animator->TextFor(12.5), "12") << "no format: the number alone";
  // The brace is never closed, so the format cannot be filled in.
  animator->Format = "{0";
  EXPECT_EQ(animator->TextFor(8), "8") << "a broken format is logged and the number shown";
}

}  // namespace
}  // namespace mg::test
