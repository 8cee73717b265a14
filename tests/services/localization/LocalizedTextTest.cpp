/*
 * Drives a label component that keeps the Text beside it in step with the installed text table.
 * The fixture builds the table through TableFolder, runs a headless host over the same folder and
 * hands its injector to the scenes, so a language switch can reach the labels as a dispatched
 * signal. The tests create labels, load the table with folder.Prepare, switch language and read
 * the Text back.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "TableFolder.h"
#include "core/context/ContextViews.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/ui/widgets/Text.h"
#include "services/localization/LocalizedText.h"

namespace mg::test {
namespace {

constexpr const char* kTable =
    "Key,English,Russian\n"
    "hello,Hello,Привет\n"
    "bye,Bye,Пока\n";
constexpr const char* kSettings = R"({"Items": [{"Language": "English"}, {"Language": "Russian"}]})";

class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest() {
    injector.Bind<LocalizationSwitched>().ToSingle();
    ContextViews::Of(host.Scenes()).SetInjector(&injector);
  }
  // Scenes go first, while their components can still reach the injector; the pointer is cleared
  // afterwards because the injector member dies with the fixture.
  ~LocalizedTextTest() override {
    host.DestroyScenes();
    ContextViews::Of(host.Scenes()).SetInjector(nullptr);
  }
  static HostOptions Options(std::shared_ptr<Resources> resources) {
    HostOptions options;
    options.resources = std::move(resources);  // the table's folder: layouts are read there too
    options.headless = true;
    options.workers = 1;
    return options;
  }
  /// A label with the layout text "placeholder"; the localised component is added after the Text.
  Text& MakeLabel(const std::string& key, const std::string& textKey = "") {
    GameObject& object = host.Scenes().CreateGameObject("Label");
    Text& text = object.AddComponent<Text>();
    text.SetText("placeholder");
    text.SetLocalizationKey(textKey);
    // The key is assigned after AddComponent returns, so the component can first see it in the
    // frame run below.
    object.AddComponent<LocalizedText>().key = key;
    host.RunFrame();
    return text;
  }
  // The table changes before the signal goes out, so a label that looks up its key during the
  // dispatch finds the new language.
  void SwitchTo(HostLanguage language) {
    L10n::SwitchLanguageTo(language);
    injector.Get<LocalizationSwitched>()->Dispatch(language);
  }

  // Declaration order matters: the host is built from folder.resources, and on teardown it is
  // destroyed before the injector and the folder.
  TableFolder folder{kTable, kSettings};
  Injector injector;
  Host host{Options(folder.resources), std::make_unique<SdlHostBackend>()};
  Scene& scene = host.Scenes().CreateScene("Test");
};

TEST_F(LocalizedTextTest, ShowsItsKeyAndFollowsEverySwitchUntilDestroyed) {
  folder.Prepare(HostLanguage::English);
  Text& hello = MakeLabel("hello");
  Text& bye = MakeLabel("", "bye");  // no key of its own: the Text's key
  EXPECT_EQ(hello.GetText(), "Hello");
  EXPECT_EQ(bye.GetText(), "Bye");
  SwitchTo(HostLanguage::Russian);
  EXPECT_EQ(hello.GetText(), "Привет");
  EXPECT_EQ(bye.GetText(), "Пока");

  host.Scenes().Destroy(hello.gameObject());
  host.RunFrame();
  SwitchTo(HostLanguage::English);  // a destroyed label is no longer told
  EXPECT_EQ(bye.GetText(), "Bye");
}

TEST_F(LocalizedTextTest, KeepsTheLayoutTextUntilTheTableIsLoadedAndShowsAnUnknownKeyAsIs) {
  Text& early = MakeLabel("hello");
  EXPECT_EQ(early.GetText(), "placeholder");
  folder.Prepare(HostLanguage::English);
  // Prepare has already chosen English; the switch is made for its signal, which reaches the label
  // that is still waiting.
  SwitchTo(HostLanguage::English);
  EXPECT_EQ(early.GetText(), "Hello");
  EXPECT_EQ(MakeLabel("missingKey").GetText(), "missingKey");
}

TEST_F(LocalizedTextTest, ALayoutNamesItWithItsKey) {
  RegisterLocalizationComponents();
  RegisterLocalizationComponents();  // again: nothing changes
  // LocalizedText is listed ahead of Text here, the reverse of MakeLabel, so the component has to
  // work whichever of the two was added first.
  folder.Write("Label.json", R"({ "name": "Label", "components": [
    { "type": "LocalizedText", "fields": { "key": "bye" } }, { "type": "Text", "fields": { "text": "placeholder" } } ] })");
  folder.Prepare(HostLanguage::Russian);
  GameObject& label = host.Scenes().Instantiate("Label");
  host.RunFrame();
  ASSERT_NE(label.GetComponent<Text>(), nullptr);
  EXPECT_EQ(label.GetComponent<Text>()->GetText(), "Пока");
}

}  // namespace
}  // namespace mg::test
