/*
 * Follows a value from a view model to the widgets of a window and back again. The first tests use
 * a view model alone and check which names a change announces, how commands are looked up and how
 * values convert. The rest build a window from a layout, hand its DataContext a model, and then
 * read the widgets after SetProperty, or read the model after taps. The window exists before the
 * model is attached, so each test decides when binding starts. The last tests cover missing
 * commands, bad formats and faulty layouts.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Binding.h"
#include "platform/ui/DataContext.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ViewModel.h"
#include "UiTestSupport.h"

namespace mg {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two stored inputs feed a chain of derived values: Total reads A and B, while Doubled and
// TotalColor read Total. With the starting values 1 and 2, Total is 3 and Doubled is 6.
class Sums : public ViewModel {
 public:
  Sums() {
    SetProperty("A", std::int64_t{1});
    SetProperty("B", std::int64_t{2});
    // The names in braces declare the inputs of the derived value; a change to either is expected
    // to announce Total, and through it whatever declares Total.
    RegisterProperty("Total", [this] { return std::int64_t(Int("A") + Int("B")); }, {"A", "B"});
    RegisterProperty("Doubled", [this] { return std::int64_t(2 * Int("Total")); }, {"Total"});
    RegisterProperty("TotalColor", [this] { return Int("Total") > 10 ? colors::Red : colors::White; }, {"Total"});
  }
  // Reads through double and casts back, which is exact for the small whole numbers used here.
  std::int64_t Int(const char* name) const { return std::int64_t(PropertyToDouble(GetProperty(name))); }
};

TEST(ViewModel, ChangesRaiseTheirNameThenEveryDependentOnce) {
  Sums model;
  Lifetime owner;
  std::vector<std::string> raised;
  model.PropertyChanged.AddListener(owner, raised,
                                    [](std::vector<std::string>& into, const std::string& name) { into.push_back(name); });
  model.SetProperty("A", std::int64_t{5});
  EXPECT_THAT(raised, ElementsAre("A", "Total", "Doubled", "TotalColor"));
  // The getters see the new input: (5 + 2) * 2 = 14.
  EXPECT_EQ(model.Int("Doubled"), 14);
  raised.clear();
  model.SetProperty("A", std::int64_t{5});  // same value: nothing
  EXPECT_TRUE(raised.empty());
  // A cycle of declarations still raises each name once.
  model.AddDependency("A", "Doubled");
  model.SetProperty("B", std::int64_t{0});
  // Doubled now leads on to A, yet A comes after TotalColor: names one step from Total are raised
  // before those two steps away. A would lead back to Total, which has already been raised, so the
  // walk ends there.
  EXPECT_THAT(raised, ElementsAre("B", "Total", "Doubled", "TotalColor", "A"));
  // A derived property has no stored value to overwrite, so writing it throws, and IsWritable lets
  // a caller ask first.
  EXPECT_THROW(model.SetProperty("Total", std::int64_t{1}), std::logic_error);
  EXPECT_FALSE(model.IsWritable("Total"));
  // Reading an unknown name gives the empty alternative instead of throwing.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(model.GetProperty("Nope")));
}

TEST(ViewModel, CommandsRunByName) {
  ViewModel model;
  int played = 0;
  model.RegisterCommand("OnPlayClicked", [&] { ++played; });
  EXPECT_TRUE(model.InvokeCommand("OnPlayClicked"));
  // Names must match in full: a mere beginning of a registered name finds nothing, and the result
  // tells the caller so.
  EXPECT_FALSE(model.InvokeCommand("OnPlay"));
  EXPECT_EQ(played, 1);
}

TEST(PropertyValue, ConvertsForEachTarget) {
  EXPECT_EQ(PropertyToText(PropertyValue{std::int64_t{1234}}), "1234");
  EXPECT_EQ(PropertyToText(PropertyValue{true}), "True");
  EXPECT_EQ(PropertyToText(PropertyValue{1.5}), "1.5");
  // Colours are written with their alpha, but the eight-digit form is not required when reading:
  // six digits are accepted below.
  EXPECT_EQ(PropertyToText(PropertyValue{colors::Red}), "#FF0000FF");
  EXPECT_EQ(PropertyToText(PropertyValue{}), "");
  EXPECT_TRUE(PropertyToBool(PropertyValue{std::string("x")}));
  EXPECT_FALSE(PropertyToBool(PropertyValue{0.0}));
  EXPECT_DOUBLE_EQ(PropertyToDouble(PropertyValue{std::string("0.25")}), 0.25);
  EXPECT_EQ(PropertyToColor(PropertyValue{std::string("#00FF00")}), colors::Green);
}

// Members are initialised before the constructor body, so the layout is already built, and still
// without a model, when the properties are filled in.
class Bindings : public test::UiFixture {
 protected:
  Bindings() {
    model->SetProperty("Gems", std::int64_t{12500});
    model->SetProperty("Progress", 0.25);
    model->SetProperty("HasOffer", true);
    model->SetProperty("SoundOn", false);
    // Stored as a whole number on purpose of the slider test, which checks that writing back keeps
    // this type.
    model->SetProperty("Volume", std::int64_t{3});
  }
  // The path must name an object in the layout, because the result of Find is dereferenced
  // directly.
  GameObject& Child(const char* path) { return window.transform().Find(path)->gameObject(); }
  const std::string& TextOf(const char* path) { return Child(path).GetComponent<Text>()->GetText(); }

  GameObject& window = manager.Instantiate("UI/BindingWindow");
  std::shared_ptr<Sums> model = std::make_shared<Sums>();
};

TEST_F(Bindings, ElementsShowTheViewModelSetAfterTheLayoutWasBuilt) {
  EXPECT_EQ(TextOf("Gems"), "-");  // no view model yet: the layout's own text
  window.GetComponent<DataContext>()->SetViewModel(model);
  EXPECT_EQ(TextOf("Gems"), "12,500 gems");
  EXPECT_EQ(TextOf("Total"), "3");
  EXPECT_FLOAT_EQ(Child("Progress").GetComponent<Image>()->FillAmount(), 0.25f);
  EXPECT_TRUE(Child("Badge").ActiveSelf());  // bound while inactive, and switched itself on
  EXPECT_FALSE(Child("Sound").GetComponent<Toggle>()->IsOn());
  EXPECT_FLOAT_EQ(Child("Volume").GetComponent<Slider>()->Value(), 3);

  model->SetProperty("Gems", std::int64_t{7});
  model->SetProperty("Progress", 2.0);
  model->SetProperty("HasOffer", false);
  model->SetProperty("B", std::int64_t{20});  // a derived text and colour follow their input
  EXPECT_EQ(TextOf("Gems"), "7 gems");
  // The model holds 2.0, but the image's fill stops at 1.
  EXPECT_FLOAT_EQ(Child("Progress").GetComponent<Image>()->FillAmount(), 1.0f);
  EXPECT_FALSE(Child("Badge").ActiveSelf());
  // Total is 1 + 20 = 21, which is above 10 and so also turns TotalColor red.
  EXPECT_EQ(TextOf("Total"), "21");
  EXPECT_EQ(Child("Total").GetComponent<Text>()->GetColor(), colors::Red);
  model->SetProperty("HasOffer", true);  // a binding that hid its own object still listens
  EXPECT_TRUE(Child("Badge").ActiveSelf());
}

TEST_F(Bindings, TogglesAndSlidersWriteThePlayersChangesBack) {
  window.GetComponent<DataContext>()->SetViewModel(model);
  RunFrame();
  // The tap position comes from the laid-out rectangle, so the window is given a frame before
  // this.
  Tap(Child("Sound").GetComponent<RectTransform>()->ScreenRect().Center());
  EXPECT_EQ(model->GetProperty("SoundOn"), PropertyValue{true});
  const Rect volume = Child("Volume").GetComponent<RectTransform>()->ScreenRect();
  Pointer(PointerPhase::Down, {volume.x + volume.width * 0.8f, volume.Center().y});
  Pointer(PointerPhase::Up, {volume.x + volume.width * 0.8f, volume.Center().y});
  // A press at 80% of the width gives 8. PropertyValue is a variant, so the comparison checks the
  // stored type as well as the number: a double 8.0 would fail.
  EXPECT_EQ(model->GetProperty("Volume"), PropertyValue{std::int64_t{8}});  // stays a whole number

  // Writing back does not end the other direction: the model can still move the toggle after the
  // player has.
  model->SetProperty("SoundOn", false);
  EXPECT_FALSE(Child("Sound").GetComponent<Toggle>()->IsOn());
}

TEST_F(Bindings, ReplacingTheViewModelMovesEveryBindingOver) {
  auto* context = window.GetComponent<DataContext>();
  context->SetViewModel(model);
  auto other = std::make_shared<Sums>();
  other->SetProperty("Gems", std::int64_t{1});
  context->SetViewModel(other);
  EXPECT_EQ(TextOf("Gems"), "1 gems");
  model->SetProperty("Gems", std::int64_t{99});  // the old one is no longer listened to
  EXPECT_EQ(TextOf("Gems"), "1 gems");
  // The bindings must really unsubscribe from the old model; ignoring its events would leave the
  // text right but the count above zero.
  EXPECT_EQ(model->PropertyChanged.ListenerCount(), 0u);
}

TEST_F(Bindings, ClicksOnAMissingCommandAreReported) {
  window.GetComponent<DataContext>()->SetViewModel(model);
  RunFrame();
  LogCapture log;
  Tap(Child("Broken").GetComponent<RectTransform>()->ScreenRect().Center());
  EXPECT_TRUE(log.Contains("no command 'OnNothing'"));
}

TEST_F(Bindings, ABadFormatFallsBackToThePlainValueOnce) {
  auto& label = Child("Gems");
  auto& binding = *label.GetComponent<Binding>();
  LogCapture log;
  // The binding is reconfigured before a model arrives, so the bad format is in place for the
  // first value shown.
  binding.Configure("Gems", Binding::Target::Text, nullptr, "{0:Q9}");
  window.GetComponent<DataContext>()->SetViewModel(model);
  model->SetProperty("Gems", std::int64_t{5});
  EXPECT_EQ(TextOf("Gems"), "5");
  // The text is formatted for 12500 when the model arrives and again for 5, yet the complaint is
  // logged a single time.
  EXPECT_EQ(log.Count("bad format"), 1);
}

// Two kinds of layout mistake are told apart: a binding target without its widget stops the build
// with an exception, while an unknown field name is logged and the build goes on.
TEST_F(Bindings, LayoutsNamingTheWrongElementFailToBuild) {
  try {
    manager.Instantiate("UI/BadBinding");
    FAIL() << "built a layout binding a slider value on an object with no slider";
  } catch (const TemplateError& error) {
    EXPECT_THAT(error.what(), HasSubstr("needs a Slider"));
  }
  LogCapture log;
  manager.Instantiate("UI/TypoField");
  EXPECT_TRUE(log.Contains("no field 'colour'"));
}

}  // namespace
}  // namespace mg
