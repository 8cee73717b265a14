// Every template, layout and sound description shipped in resources/ reads with the
// field readers the game uses: a field of a wrong shape fails the template, a field
// name no component has is warned about, so both show up here before a player sees them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/GameComponents.h"
#include "board/blocks/BlockComponents.h"
#include "board/defenders/DefenderComponents.h"
#include "board/effects/PresentationComponents.h"
#include "board/field/FieldComponents.h"
#include "board/guns/GunComponents.h"
#include "core/components/CoreComponents.h"
#include "core/scenes/SplashScene.h"
#include "core/windows/WindowComponents.h"
#include "platform/audio/SoundDescription.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/Collider.h"
#include "platform/ui/UiComponents.h"
#include "platform/world/WorldComponents.h"
#include "services/localization/LocalizedText.h"
#include "ui/menus/StartGameWindow.h"

namespace mg::test {
namespace {

namespace fs = std::filesystem;

const fs::path kResources = MG_SOURCE_DIR "/resources";

// Resource paths ("UI/Splash") of the JSON files below a folder whose root object is a template.
std::vector<std::string> TemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object() || !(root.contains("components") || root.contains("children") || root.contains("template")))
      continue;
    fs::path relative = fs::relative(entry.path(), kResources);
    relative.replace_extension();
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

class PackagedResources : public ::testing::Test {
 protected:
  PackagedResources() {
    manager.ProvideService(resources);
    RegisterGameComponents();
    manager.CreateScene("Packaged");
  }
  // Declared first: the scene manager uses it until it is gone.
  Resources resources{kResources};
  SceneManager manager;
};

TEST_F(PackagedResources, EveryTemplateAndLayoutReadsEveryField) {
  const std::vector<std::string> paths = TemplatePaths();
  ASSERT_GT(paths.size(), 20u) << "the packaged templates were not found";
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    LogCapture log;
    try {
      GameObject& root = manager.Instantiate(path);
      manager.Destroy(root);
      manager.EndOfFrame();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    for (const LogRecord& record : log.Records()) {
      EXPECT_EQ(record.message.find("has no field"), std::string::npos) << record.message;
    }
  }
}

TEST(PackagedSounds, EverySoundDescriptionReads) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(kResources / "Sounds")) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    EXPECT_NO_THROW(LoadSoundDescription(entry.path()));
    ++count;
  }
  EXPECT_GT(count, 5) << "the packaged sounds were not found";
}

}  // namespace
}  // namespace mg::test
