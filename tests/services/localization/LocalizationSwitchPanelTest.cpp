/*
 * Follows one language choice through the switch panel: the picked item changes the L10n language,
 * which reloads the table and stores the choice, then the LocalizationSwitched signal tells
 * listeners, and the list is hidden. The panel is used as a plain object, so the test injects it
 * and calls Awake and Start itself, in that order. A callback and a small listener record what
 * would appear on screen.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFolder.h"
#include "platform/di/Injector.h"
#include "platform/lifetime/Lifetime.h"
#include "services/localization/LocalizationSwitchPanel.h"

namespace mg {
namespace {

using ::testing::ElementsAre;

// Each language name is the same in both columns, so the list shows a language by its own name
// whichever one is current.
constexpr const char* kTable =
    "Key,English,Russian\n"
    "langNameEnglish,English,English\n"
    "langNameRussian,Русский,Русский\n"
    "hello,Hello,Привет\n";
constexpr const char* kSettings = R"({"Items": [
  {"Language": "English", "Icon": "UI/Flags/English"}, {"Language": "Russian", "Icon": "UI/Flags/Russian"}]})";

TEST(LocalizationSwitchPanelTest, PickingALanguageSwitchesTellsAndHides) {
  TableFolder folder(kTable, kSettings);
  folder.Prepare(HostLanguage::English);
  Injector injector;
  injector.Bind<LocalizationSwitched>().ToSingle();
  LocalizationSwitchPanel panelModel;
  panelModel.defaultImage = "UI/Flags/Default";
  std::vector<bool> panelShown;
  // Stands in for the visible panel and logs each request to show or hide it. The final check
  // expects exactly true and then false, so any extra call would fail.
  panelModel.panel = [&](bool shown) { panelShown.push_back(shown); };
  // Comes after the binding, since the panel needs the signal before it can announce a switch.
  injector.Inject(panelModel);

  // Acts like a text on screen: it looks its string up again inside the handler, so a signal sent
  // too early would leave the English text in it.
  struct Label : LifetimeOwner {
    std::string text;
    std::vector<HostLanguage> switches;
    void Relocalise(HostLanguage language) {
      switches.push_back(language);
      text = L10n::Localize("hello");
    }
  } label;
  injector.Get<LocalizationSwitched>()->AddListener(label, &Label::Relocalise);

  panelModel.Awake();
  // Between Awake and Start the default image is shown; Start replaces it with the icon of the
  // current language.
  EXPECT_EQ(panelModel.CurrentLanguageIcon(), "UI/Flags/Default");
  panelModel.Start();
  EXPECT_EQ(panelModel.CurrentLanguageIcon(), "UI/Flags/English");
  ASSERT_EQ(panelModel.LocalizationItems().size(), 2u);
  EXPECT_EQ(panelModel.LocalizationItems()[1].Name, "Русский");
  EXPECT_EQ(panelModel.LocalizationItems()[1].Icon, "UI/Flags/Russian");

  panelModel.ShowLocalizations();
  EXPECT_TRUE(panelModel.LocalizationTabShown());
  panelModel.LocalizationItems()[1].SwitchTo();
  EXPECT_EQ(L10n::Current(), HostLanguage::Russian);
  EXPECT_EQ(folder.store->Load(), "Russian");
  EXPECT_THAT(label.switches, ElementsAre(HostLanguage::Russian));
  EXPECT_EQ(label.text, "Привет");  // the table had switched before the signal went out
  EXPECT_FALSE(panelModel.LocalizationTabShown());
  EXPECT_THAT(panelShown, ElementsAre(true, false));
  EXPECT_EQ(panelModel.CurrentLanguageIcon(), "UI/Flags/Russian");
}

}  // namespace
}  // namespace mg
