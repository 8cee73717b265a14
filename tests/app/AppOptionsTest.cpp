#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace mg::test {
namespace {

ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "mergeguard");
  return ParseAppOptions(static_cast<int>(args.size()), args.data());
}

TEST(AppOptions, ReadsEveryOption) {
  ParseResult result = Parse({"--headless", "--data-dir", "/tmp/x", "--seed", "42", "--frames", "10",
                              "--remote-config", "http://127.0.0.1:1/c", "--lang", "de", "--window", "720x1280",
                              "--screenshot", "out.png", "--autoplay", "--turns", "5", "--renderer", "software"});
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
  EXPECT_EQ(o.windowDrawing, WindowDrawing::Software);
}

TEST(AppOptions, RendererNamesEachWayOfDrawingAndDefaultsToTheMachinesChoice) {
  const struct {
    std::vector<const char*> args;
    WindowDrawing drawing;
  } cases[] = {
      {{}, WindowDrawing::Automatic},
      {{"--renderer", "auto"}, WindowDrawing::Automatic},
      {{"--renderer", "accelerated"}, WindowDrawing::Accelerated},
      {{"--renderer", "software"}, WindowDrawing::Software},
  };
  for (const auto& c : cases) {
    ParseResult result = Parse(c.args);
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->windowDrawing, c.drawing) << (c.args.empty() ? "no option" : c.args[1]);
  }
}

TEST(AppOptions, BadOptionsExitWithStatusTwo) {
  for (auto args : std::vector<std::vector<const char*>>{
           {"--frames", "0"}, {"--frames", "many"}, {"--window", "12"}, {"--window", "0x100"},
           {"--no-such-option"}, {"--seed", "-1x"}, {"--renderer", "opengl"}}) {
    ParseResult result = Parse(args);
    EXPECT_FALSE(result.options) << args[0];
    EXPECT_EQ(result.exitCode, 2) << args[0];
  }
}

// Counts past what a signed 64-bit number holds used to be accepted as the largest one,
// so the run never stopped; every count must be a plain positive number that fits.
TEST(AppOptions, OutOfRangeCountsAndSeedsAreRefused) {
  const std::vector<const char*> badCounts = {"9223372036854775808", "18446744073709551616", "-1", "0", "1e3",
                                              "12abc", "", "+5", "0x10", " 7"};
  for (const char* option : {"--frames", "--turns"}) {
    for (const char* value : badCounts) {
      ParseResult result = Parse({"--headless", option, value});
      EXPECT_FALSE(result.options) << option << " " << value;
      EXPECT_EQ(result.exitCode, 2) << option << " " << value;
    }
  }
  for (const char* value : {"18446744073709551616", "-1", "1e3", "12abc", "0x10"}) {
    ParseResult result = Parse({"--seed", value});
    EXPECT_FALSE(result.options) << "--seed " << value;
    EXPECT_EQ(result.exitCode, 2) << "--seed " << value;
  }
}

TEST(AppOptions, NumbersAtTheEdgesOfTheirRangeAreRead) {
  ParseResult result = Parse({"--frames", "9223372036854775807", "--turns", "010", "--seed", "18446744073709551615"});
  ASSERT_TRUE(result.options);
  EXPECT_EQ(result.options->frames, INT64_MAX);
  EXPECT_EQ(result.options->turns, 10);  // decimal, not octal
  EXPECT_EQ(result.options->seed, UINT64_MAX);
  ParseResult zeroSeed = Parse({"--seed", "0"});
  ASSERT_TRUE(zeroSeed.options);
  EXPECT_EQ(zeroSeed.options->seed, 0u);
}

TEST(AppOptions, HelpExitsCleanly) {
  ParseResult result = Parse({"--help"});
  EXPECT_FALSE(result.options);
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
}  // namespace mg::test
