/*
 * Plays the same start of the game on two resource folders, the build's own and an edited copy,
 * and compares a board width, the player's first Stars and the length of a sound. The fixture
 * makes the copy, the test edits its JSON files, and only then does Run start the game on each
 * folder in turn. Run wipes the player's data between starts, since a saved wallet would hide the
 * configured default. The expected values differ in all three places, so a value taken from the
 * wrong folder shows up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "board/field/FieldSettings.h"
#include "core/contracts/IWallet.h"
#include "core/contracts/Currencies.h"
#include "platform/audio/IAudio.h"
#include "platform/di/Injector.h"
#include "platform/scene/Resources.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace mg::test {
namespace {

// A file that is missing or not valid JSON makes the parser throw, which fails the test at the
// edit and not later in the game.
nlohmann::json ReadJson(const std::filesystem::path& file) { return nlohmann::json::parse(std::ifstream(file)); }
void WriteJson(const std::filesystem::path& file, const nlohmann::json& json) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // game is started on it.
  std::ofstream(file, std::ios::trunc) << json.dump(2);
}

// The game started with --resources on a changed copy of the designer data: the board's
// settings, a configuration default and a sound all come from the copy, none from the build's folder.
class ResourcesFolder : public Scenario {
 protected:
  ResourcesFolder() {
    // Placed beside the data folder and not in it, because Run deletes the data folder before each
    // start. A data folder named "run" gets the copy "run-resources".
    copy = dataDir.parent_path() / (dataDir.filename().string() + "-resources");
    // Leftovers of an interrupted run would make the copy below fail on files that already exist.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(MG_RESOURCES_DIR, copy, std::filesystem::copy_options::recursive);
  }
  ~ResourcesFolder() override {
    // The game is stopped before its resources are removed. The removal uses the error code form,
    // so that a failure can't throw out of the destructor.
    StopGame();
    std::error_code ignored;
    std::filesystem::remove_all(copy, ignored);
  }

  /// What the running game sees of the three values.
  struct Seen {
    int fieldWidth = 0;
    Amount gems = 0;
    bool clickStillPlaying = false;
  };
  Seen Run(const std::filesystem::path& resources) {
    // Ends the previous case's game before its data folder is deleted.
    StopGame();
    std::filesystem::remove_all(dataDir);  // a new player each run, so the wallet starts from its defaults
    std::filesystem::create_directories(dataDir);
    // Must be set before StartGame, which starts the game on this folder.
    resourcesDir = resources;
    StartGame();
    // An EXPECT, because gtest's ASSERT macros can't be used in a function that returns a value.
    EXPECT_TRUE(RunUntilGameStarted());
    Seen seen;
    seen.fieldWidth = app->Context()->Get<FieldSettings>()->GetFieldByName("Default").width;
    seen.gems = app->Context()->Get<IWallet>()->GetAmountOf(Stars::Instance());
    const SoundHandle click = host->Audio().Play("Sounds/click");
    EXPECT_NE(click, 0u);
    // Half a second lies between the two lengths: the build's click is over by then, while the one
    // changed to 2 seconds still rings.
    for (int i = 0; i < 30; ++i) Frame();  // half a second
    seen.clickStillPlaying = host->Audio().IsPlaying(click);
    return seen;
  }

  std::filesystem::path copy;
};

TEST_F(ResourcesFolder, TheGameReadsTheBoardSettingsConfigurationDefaultsAndSoundsFromTheGivenFolder) {
  nlohmann::json field = ReadJson(copy / "Settings" / "FieldSettingsData.json");
  // Taken by reference, so the change lands in the parsed document; layouts with other names stay
  // as they were.
  for (auto& layout : field["data"])
    if (layout["name"] == "Default") layout["width"] = 5;
  WriteJson(copy / "Settings" / "FieldSettingsData.json", field);
  nlohmann::json wallet = ReadJson(copy / "Configs" / "wallet_defaults.json");
  wallet["currencies"]["Stars"] = 777;
  WriteJson(copy / "Configs" / "wallet_defaults.json", wallet);
  nlohmann::json click = ReadJson(copy / "Sounds" / "click.json");
  click["notes"][0]["duration"] = 2.0;  // a click that rings for two seconds
  WriteJson(copy / "Sounds" / "click.json", click);

  struct Case {
    const char* name;
    std::filesystem::path folder;
    int fieldWidth;
    Amount gems;
    bool clickStillPlaying;
  };
  for (const Case& c : {Case{"the build's folder", MG_RESOURCES_DIR, 7, 50, false},
                        Case{"the changed copy", copy, 5, 777, true}}) {
    SCOPED_TRACE(c.name);
    const Seen seen = Run(c.folder);
    EXPECT_EQ(host->GetResources().Root(), c.folder);
    // Addresses are compared, so an equal but separate Resources object would not pass.
    EXPECT_EQ(&Resources::Of(host->Scenes()), &host->GetResources()) << "the scene manager serves the host's one";
    EXPECT_EQ(&*app->Context()->Get<Resources>(), &host->GetResources()) << "and so does the container";
    EXPECT_EQ(seen.fieldWidth, c.fieldWidth);
    EXPECT_EQ(seen.gems, c.gems);
    EXPECT_EQ(seen.clickStillPlaying, c.clickStillPlaying);
  }
}

}  // namespace
}  // namespace mg::test
