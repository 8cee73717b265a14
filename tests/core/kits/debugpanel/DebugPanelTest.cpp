// The debug panel is compiled into debug builds only; so are these tests.
#ifndef NDEBUG
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/kits/KitComponents.h"
#include "core/kits/debugpanel/DebugButton.h"
#include "core/kits/debugpanel/DebugComponentHeader.h"
#include "core/kits/debugpanel/DebugPanel.h"
#include "core/kits/debugpanel/DebugPanelInstaller.h"
#include "core/kits/debugpanel/OptionView.h"
#include "core/kits/debugpanel/OptionsPanel.h"
#include "core/kits/debugpanel/RuntimeOptions.h"
#include "core/kits/debugpanel/SetProgressDebugComponent.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/core/kits/KitsFixture.h"

namespace mg::test {
namespace {

/// Records MakeSave; the rest of the record stays empty.
class EndlessSave : public IEndlessModeSave {
 public:
  // Pairs are kept in call order as wave, then score, so a test can check both the values and the
  // number of saves.
  void MakeSave(int wave, int score) override { saves.emplace_back(wave, score); }
  std::vector<std::pair<int, int>> saves;

  int BestScore() const override { return 0; }
  int OldBestScore() const override { return 0; }
  int Score() const override { return 0; }
  int Wave() const override { return 0; }
  int TurnsPlayed() const override { return 0; }
  void SetTurnsPlayed(int) override {}
  int CurrentAttempt() const override { return 0; }
  void SetCurrentAttempt(int) override {}
  int RewindsMadeAd() const override { return 0; }
  void SetRewindsMadeAd(int) override {}
  bool LastChance() const override { return false; }
  void SetLastChance(bool) override {}
  int FreezingTurns() const override { return 0; }
  void SetFreezingTurns(int) override {}
  const SerializedGameField* GameField() const override { return nullptr; }
  int SpawnLevelMax() const override { return 0; }
  void ResetSave(int) override {}
  GameOverAttemptData ExtractData() const override { return {}; }
  const BossFightSave* GetBossFightSave() const override { return nullptr; }
  bool IsHeadstart() const override { return false; }
  void SetIsHeadstart(bool) override {}
  bool CheaterFlag() const override { return false; }
  void SetCheaterFlag(bool) override {}
};

// Gives the panel tests what its templates and module need: registered component types, an options
// service, a recording save and a canvas to put the UI on. PrepareModule is left to the tests,
// because the panel must also work when no option was added.
class DebugPanelTest : public KitsTest {
 protected:
  DebugPanelTest() {
    // Templates name their components by type, so both sets are registered before anything is
    // instantiated.
    RegisterUiComponents();
    RegisterKitComponents();
    // A single instance, so the start hook and Options() work on the same list.
    injector.Bind<IRuntimeOptions>().ToSingle<RuntimeOptions>();
    injector.Bind<IEndlessModeSave>().ToValue(static_cast<IEndlessModeSave&>(save));
    MapContext();
    GameObject& canvasObject = host->Scenes().CreateGameObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    canvas = &canvasObject;
  }

  /// The module's start hook, as the context runs it.
  void PrepareModule() {
    auto initializer = DebugPanelInstaller().LogicInitializer();
    // Prepare uses what the injector fills in, so the injection has to come first.
    injector.Inject(*initializer);
    initializer->Prepare();
  }
  IRuntimeOptions& Options() { return *injector.Get<IRuntimeOptions>(); }
  // Makes a new button under the canvas on every call; a test that needs the same one again has to
  // keep the reference.
  DebugButton& Button() {
    return *host->Scenes().Instantiate("UI/Debug/Debug Button", &canvas->transform()).GetComponent<DebugButton>();
  }
  /// The texts of the section titles, top to bottom.
  static std::vector<std::string> Headers(GameObject& panel) {
    std::vector<std::string> names;
    for (auto* header : panel.GetComponentsInChildren<DebugComponentHeader>(true)) {
      names.push_back(header->GetComponentInChildren<Text>(true)->GetText());
    }
    return names;
  }

  EndlessSave save;
  GameObject* canvas = nullptr;
};

TEST_F(DebugPanelTest, TheTimeScaleOptionIsClampedAppliedAndKept) {
  PrepareModule();
  PrepareModule();  // the hook runs at every game-scene start: still one option
  ASSERT_EQ(Options().Options().size(), 1u);
  RuntimeOption& option = *Options().Options()[0];
  EXPECT_EQ(option.Name, "Time Scale");
  // Nothing stored: the default applies and is stored.
  EXPECT_FLOAT_EQ(option.Value, 1);
  // The fallback of -1 lies outside the option's range, so reading 1 proves that the value was
  // really stored.
  EXPECT_FLOAT_EQ(preferences.GetFloat("Time Scale", -1), 1);
  struct Case {
    float given, kept;
  } cases[] = {{3, 2}, {-1, 0}, {0.5f, 0.5f}, {2, 2}};
  // The range is 0 to 2: 3 comes down to 2, -1 goes up to 0, and 2 itself is kept. The clock and
  // the store must both receive the clamped value, not the given one.
  for (const Case& c : cases) {
    option.UpdateWith(c.given);
    EXPECT_FLOAT_EQ(option.Value, c.kept) << c.given;
    EXPECT_DOUBLE_EQ(clock.TimeScale(), c.kept) << c.given;
    EXPECT_FLOAT_EQ(preferences.GetFloat("Time Scale", -1), c.kept) << c.given;
  }
}

TEST_F(DebugPanelTest, AStoredValueSurvivesARestart) {
  // Written before the hook runs, as an earlier session would have left it. The hook must then
  // take 1.5 over the default and set the clock without any call to UpdateWith.
  preferences.SetFloat("Time Scale", 1.5f);
  PrepareModule();
  EXPECT_FLOAT_EQ(Options().Options()[0]->Value, 1.5f);
  EXPECT_DOUBLE_EQ(clock.TimeScale(), 1.5);
}

TEST_F(DebugPanelTest, TheButtonOpensOnePanelWithItsSectionsAndTheOptionRows) {
  PrepareModule();
  DebugButton& button = Button();
  Frame();
  button.ShowDebugPanel();
  GameObject* panel = button.Panel();
  ASSERT_NE(panel, nullptr);
  button.ShowDebugPanel();  // already open
  EXPECT_EQ(button.Panel(), panel);
  // The panel is the canvas's last child, which puts it above its siblings.
  EXPECT_EQ(&canvas->transform().GetChild(canvas->transform().ChildCount() - 1), &panel->transform());
  Frame();
  // The last title is there because PrepareModule added an option; the test without options
  // expects the list to end at "SetProgress".
  EXPECT_EQ(Headers(*panel), (std::vector<std::string>{"ResetAd", "SetProgress", "Runtime options"}));
  EXPECT_NE(panel->GetComponentInChildren<SetProgressDebugComponent>(true), nullptr);

  Frame();
  std::vector<OptionView*> rows = panel->GetComponentsInChildren<OptionView>(true);
  ASSERT_EQ(rows.size(), 1u);
  OptionView& row = *rows[0];
  auto text = [&](const char* path) { return row.transform().Find(path)->gameObject().GetComponent<Text>()->GetText(); };
  EXPECT_EQ(text("Name"), "Time Scale");
  EXPECT_EQ(text("Slider/Min"), "0.00");
  EXPECT_EQ(text("Slider/Max"), "2.00");
  EXPECT_EQ(text("Value"), "1.00");
  EXPECT_FLOAT_EQ(row.GetSlider()->Value(), 1);

  // One slider change has to travel through the option to the clock and the store and come back as
  // the row's text, so all three are checked.
  row.GetSlider()->SetValue(0.25f);  // the player drags the slider
  EXPECT_DOUBLE_EQ(clock.TimeScale(), 0.25);
  EXPECT_FLOAT_EQ(preferences.GetFloat("Time Scale", -1), 0.25f);
  EXPECT_EQ(text("Value"), "0.25");
  // Goes back to the option's default of 1, not to the value stored last.
  panel->GetComponentInChildren<OptionsPanel>(true)->Reset();
  EXPECT_DOUBLE_EQ(clock.TimeScale(), 1);
  EXPECT_EQ(text("Value"), "1.00");

  panel->GetComponent<DebugPanel>()->Close();
  // Close gets a frame to take effect before the button is asked for its panel.
  Frame();
  EXPECT_EQ(button.Panel(), nullptr);
  button.ShowDebugPanel();  // closed: a press opens a new one
  EXPECT_NE(button.Panel(), nullptr);
}

TEST_F(DebugPanelTest, WithoutOptionsOnlyTheSectionsShowAndAMissingTemplateOpensNothing) {
  // PrepareModule is not called, so the options service is bound but its list is empty.
  DebugButton& button = Button();
  Frame();
  button.ShowDebugPanel();
  Frame();
  ASSERT_NE(button.Panel(), nullptr);
  EXPECT_EQ(Headers(*button.Panel()), (std::vector<std::string>{"ResetAd", "SetProgress"}));

  // A second button, because the first one already has a panel open; a button reports only the
  // panel it opened itself.
  DebugButton& broken = Button();
  broken.panelTemplate = "No Such Panel";
  // Drops earlier messages, so the match below can only come from this press.
  log.Clear();
  broken.ShowDebugPanel();
  EXPECT_EQ(broken.Panel(), nullptr);
  EXPECT_TRUE(log.Contains("'No Such Panel' not found"));
}

TEST_F(DebugPanelTest, TheProgressSectionParsesWholeIntegersAndSavesThemAsWaveAndScore) {
  // The folder in front and the "DebugComponent" ending are cut off to make the title.
  EXPECT_EQ(DebugPanel::SectionName("DebugPanel/SetProgressDebugComponent"), "SetProgress");
  auto& section = host->Scenes().Instantiate("DebugPanel/SetProgressDebugComponent", &canvas->transform())
                      .GetComponent<SetProgressDebugComponent>()[0];
  // The rows depend on their order, as they share one section: a rejected text keeps the last good
  // value. After "-3" the remaining rows are all refused, so they expect -3 again. The final
  // number is made of digits only but does not fit in an int.
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"250", 250}, {" 12 ", 12}, {"+7", 7}, {"-3", -3}, {"abc", -3}, {"12x", -3}, {"", -3}, {"+-4", -3},
               {"99999999999", -3}};
  for (const Case& c : cases) {
    section.OnValueChanged(c.text);
    EXPECT_EQ(section.Value(), c.value) << c.text;
  }
  section.OnValueChanged("250");
  Frame();
  section.FakeSetProgress();
  // One number serves as both wave and score, and pressing once saves once.
  EXPECT_EQ(save.saves, (std::vector<std::pair<int, int>>{{250, 250}}));
}

}  // namespace
}  // namespace mg::test
#endif
