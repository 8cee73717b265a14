#include "app/AppOptions.h"

#include <gtest/gtest.h>

namespace mg::test {
namespace {

ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "mergeguard");
  return ParseAppOptions(static_cast<int>(args.size()), args.data());
}

TEST(AppOptions, ReadsEveryOption) {
  ParseResult result = Parse({"--headless", "--data-dir", "/tmp/x", "--seed", "42", "--frames", "10",
                              "--remote-config", "http://127.0.0.1:1/c", "--lang", "de", "--window", "720x1280",
                              "--screenshot", "out.png", "--autoplay", "--turns", "5"});
  ASSERT_TRUE(result.options);
  const AppOptions& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.frames, 10);
  EXPECT_EQ(o.remoteConfigUrl, "http://127.0.0.1:1/c");
  EXPECT_EQ(o.lang, "de");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.turns, 5);
}

TEST(AppOptions, BadOptionsExitWithStatusTwo) {
  for (auto args : std::vector<std::vector<const char*>>{
           {"--frames", "0"}, {"--frames", "many"}, {"--window", "12"}, {"--window", "0x100"},
           {"--no-such-option"}, {"--seed", "-1x"}}) {
    ParseResult result = Parse(args);
    EXPECT_FALSE(result.options) << args[0];
    EXPECT_EQ(result.exitCode, 2) << args[0];
  }
}

TEST(AppOptions, HelpExitsCleanly) {
  ParseResult result = Parse({"--help"});
  EXPECT_FALSE(result.options);
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
}  // namespace mg::test
