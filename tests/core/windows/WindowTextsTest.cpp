/*
 * Checks that a lookup set on one scene manager leaves the labels of another alone while both live
 * in the same process. Each label carries a key and a written text, and Localize decides which of
 * the two the label ends up showing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/windows/WindowTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/widgets/Text.h"

namespace mg::test {
namespace {

Text& KeyedText(SceneManager& scenes, std::string key, std::string written) {
  Text& text = scenes.CreateGameObject("Label").AddComponent<Text>();
  text.SetLocalizationKey(std::move(key));
  text.SetText(std::move(written));
  return text;
}

// Two hosts in one process must not hand each other their text tables.
TEST(WindowTexts, EachSceneManagerLocalizesWithItsOwnLookup) {
  SceneManager french;
  SceneManager plain;
  french.CreateScene("Menu");
  plain.CreateScene("Menu");
  WindowTexts::Of(french).SetLocalizer([](std::string_view key) {
    // Handing the key back is how this lookup reports a miss: "idNo" returns "idNo", not an empty
    // string.
    return key == "idYes" ? std::string("Oui") : std::string(key);
  });

  Text& yes = KeyedText(french, "idYes", "Yes");
  Text& missing = KeyedText(french, "idNo", "No");
  // Shares its key with the first label, so a table common to both managers would turn this one
  // into "Oui" too.
  Text& untouched = KeyedText(plain, "idYes", "Yes");
  WindowTexts::Of(french).Localize(yes.gameObject());
  WindowTexts::Of(french).Localize(missing.gameObject());
  WindowTexts::Of(plain).Localize(untouched.gameObject());

  EXPECT_EQ(yes.GetText(), "Oui");
  EXPECT_EQ(missing.GetText(), "No");  // a key the table lacks keeps the layout's text
  EXPECT_EQ(untouched.GetText(), "Yes");
  EXPECT_TRUE(WindowTexts::Of(french).HasLocalizer());
  EXPECT_FALSE(WindowTexts::Of(plain).HasLocalizer());
}

}  // namespace
}  // namespace mg::test
