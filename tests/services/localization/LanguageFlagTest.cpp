/*
 * Checks the flag slot on a real scene with the packaged resources. SetFlag takes an icon path,
 * puts the matching flag object under the slot's own object and drops the one shown before.
 * Removal is completed at the end of the frame, so tests that look for the old flag's
 * disappearance must call EndOfFrame first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "services/localization/LanguageFlag.h"
#include "services/localization/LocalizedText.h"

namespace mg::test {
namespace {

class LanguageFlagTest : public ::testing::Test {
 protected:
  LanguageFlagTest() {
    // The resources and the component types are made known before the scene and its objects are
    // built, so that they are there when the slot needs them.
    manager.ProvideService(resources);
    RegisterUiComponents();
    RegisterLocalizationComponents();
    manager.CreateScene("Flags");
    GameObject& object = manager.CreateGameObject("Flag");
    object.AddComponent<RectTransform>();
    slot = &object.AddComponent<LanguageFlag>();
  }
  // Declared before the manager that is given it, so it is destroyed after the manager.
  Resources resources{MG_RESOURCES_DIR};
  SceneManager manager;
  LanguageFlag* slot = nullptr;
};

TEST_F(LanguageFlagTest, EveryOfferedLanguageHasAFlagOfColouredShapes) {
  std::ifstream in(std::string(MG_RESOURCES_DIR) + "/Settings/LocalizationSettings.json");
  const nlohmann::json settings = nlohmann::json::parse(in);
  ASSERT_FALSE(settings["Items"].empty());
  // Goes through the settings file itself, disabled entries included, so a language added there
  // without a usable flag fails here.
  for (const auto& item : settings["Items"]) {
    const std::string icon = item["Icon"].get<std::string>();
    SCOPED_TRACE(icon);
    slot->SetFlag(icon);
    ASSERT_NE(slot->Shown(), nullptr);
    EXPECT_EQ(slot->Shown()->Parent(), &slot->gameObject());
    // A set keeps each colour once, so its size is the number of different colours among the
    // bands.
    std::set<std::string> colours;
    for (Image* band : slot->Shown()->GetComponentsInChildren<Image>()) colours.insert(band->GetColor().ToHex());
    EXPECT_GE(colours.size(), 2u) << "a flag of one colour is no flag";
  }
}

TEST_F(LanguageFlagTest, ANewFlagReplacesTheOldAndAMissingOneShowsNothing) {
  slot->SetFlag("UI/Flags/German");
  // A handle can be asked whether its object still exists, which a plain pointer could not tell
  // once the flag is destroyed.
  Handle<GameObject> german(slot->Shown());
  slot->SetFlag("UI/Flags/German");  // the same: kept
  // Setting the same path again must not rebuild the flag; the same object stays.
  EXPECT_EQ(slot->Shown(), german.Get());
  slot->SetFlag("UI/Flags/French");
  manager.EndOfFrame();
  EXPECT_FALSE(german.Valid());
  ASSERT_NE(slot->Shown(), nullptr);
  EXPECT_EQ(slot->Shown()->Name(), "French");

  LogCapture log;
  slot->SetFlag("UI/Flags/Klingon");
  EXPECT_EQ(slot->Shown(), nullptr);
  EXPECT_TRUE(log.Contains("No flag for 'UI/Flags/Klingon'"));
  manager.EndOfFrame();
  // Shown() is already null before the frame ends, but only the child count shows that the old
  // object has really left the slot.
  EXPECT_EQ(slot->gameObject().transform().ChildCount(), 0) << "the French flag went too";
}

}  // namespace
}  // namespace mg::test
