/*
 * Checks which addresses are passed on to the desktop's opener and that they travel as a plain
 * argument list. The UrlOpener tests use a launcher that only records, so no program starts; the
 * last test does start a real one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/external/IProcessLauncher.h"
#include "platform/external/SpawnProcessLauncher.h"
#include "platform/external/UrlOpener.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;

// Keeps the arguments of each call and answers with result, so a test can count launches and stage
// a failing one.
class RecordingLauncher : public IProcessLauncher {
 public:
  bool Launch(const std::vector<std::string>& argv) override {
    calls.push_back(argv);
    return result;
  }
  std::vector<std::vector<std::string>> calls;
  bool result = true;
};

struct UrlCase {
  const char* url;
  bool allowed;
};

TEST(UrlOpenerTest, OnlyWebPagesAndMailAreOpened) {
  const UrlCase cases[] = {
      {"https://play.example.com/store/apps/details?id=com.example.game", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/Privacy", true},
      {"mailto:support@example.com?subject=Player%20id%201234", true},
      {"https://example.com/$(reboot);`id`|&>x", true},  // harmless: never seen by a shell
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"market://details?id=x", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"http://exa mple.com", false},
      {"https://example.com/\nsecond", false},
      {"mailto:", false},
      {"mailto:@example.com", false},
      {"mailto:someone@", false},
  };
  for (const UrlCase& c : cases) {
    // A new launcher and log for each case keep the counts to that one address.
    auto launcher = std::make_shared<RecordingLauncher>();
    UrlOpener opener(launcher);
    LogCapture log;
    EXPECT_EQ(opener.OpenUrl(c.url), c.allowed) << c.url;
    if (c.allowed) {
      ASSERT_EQ(launcher->calls.size(), 1u) << c.url;
      EXPECT_THAT(launcher->calls[0], ElementsAre("xdg-open", c.url));
    } else {
      EXPECT_TRUE(launcher->calls.empty()) << c.url;
      EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << c.url;
    }
  }
  // CheckUrl() answers with text when it objects and with an empty string when it does not. This
  // address has 20 + 9000 characters and is refused for its length alone.
  EXPECT_FALSE(UrlOpener::CheckUrl("https://example.com/" + std::string(9000, 'a')).empty());
}

TEST(UrlOpenerTest, LauncherFailureIsReported) {
  auto launcher = std::make_shared<RecordingLauncher>();
  launcher->result = false;
  EXPECT_FALSE(UrlOpener(launcher).OpenUrl("https://example.com"));
}

TEST(UrlOpenerTest, RefusedAddressIsLoggedPrintably) {
  LogCapture log;
  UrlOpener(std::make_shared<RecordingLauncher>()).OpenUrl("file://x\n[E] forged line");
  ASSERT_EQ(log.Records().size(), 1u);
  // A line break copied into the log would make one record look like two.
  EXPECT_EQ(log.Records()[0].message.find('\n'), std::string::npos);
}

TEST(SpawnProcessLauncherTest, StartsAProgramWithoutAShell) {
  SpawnProcessLauncher launcher;
  // A shell would split this at the semicolon and run false as a second command; here it is one
  // argument, which true ignores.
  EXPECT_TRUE(launcher.Launch({"true", "https://example.com/;false"}));
  LogCapture log;
  EXPECT_FALSE(launcher.Launch({"mg-no-such-program-anywhere"}));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  // An empty list names no program to start.
  EXPECT_FALSE(launcher.Launch({}));
}

}  // namespace
}  // namespace mg::test
