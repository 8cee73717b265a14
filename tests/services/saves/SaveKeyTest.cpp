// The save key from the packaged resources when its salt setting cannot be read.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "services/saves/SavePacker.h"

namespace mg::test {
namespace {

TEST(SaveKey, ASaltSettingThatCannotBeReadIsLoggedAndLeavesNoKey) {
  // Used both as the whole setting and as the salt's value; either must end in a log line, not in
  // a stack overflow.
  const std::string deep = std::string(70000, '[') + std::string(70000, ']');
  const std::pair<const char*, std::string> cases[] = {
      {"not JSON", R"({"Salt": )"},
      {"nested too deeply", deep},
      {"salt nested too deeply", R"({"Salt": )" + deep + "}"},
  };
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("mg-save-key-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Keys");
  std::filesystem::create_directories(root / "Settings");
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // packer reads it.
  std::ofstream(root / "Keys" / "save", std::ios::binary) << "a long enough password";
  const Resources resources(root);
  std::ofstream(root / "Settings" / "SaveKeySettings.json", std::ios::binary) << R"({"Salt": "0123456789abcdef"})";
  // The control: with the password and folder shown to work, a missing key below can come only
  // from the salt.
  EXPECT_TRUE(SavePacker(resources).HasKey()) << "the same folder with a good salt gives a key";
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // Only this file changes between cases, and each new packer has to read it afresh through the
    // same Resources.
    std::ofstream(root / "Settings" / "SaveKeySettings.json", std::ios::binary | std::ios::trunc) << text;
    // A new capture per case, so a count of 1 means one message from this packer.
    LogCapture log;
    SavePacker packer(resources);
    EXPECT_FALSE(packer.HasKey());
    EXPECT_EQ(log.Count("The save key's salt setting 'Settings/SaveKeySettings' is unusable"), 1);
    EXPECT_EQ(log.Count("Savegame save and loading will fail"), 1);
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mg::test
