/*
 * Checks how debug calls travel from the static facade to whichever logger is set. The fixture
 * swaps in a logger that writes down each call and puts the former one back afterwards, because
 * the setting is shared by the whole process. Further tests cover the trimming of compiler
 * signatures to a bare function name, the levels the host logger writes at, and the line drawer,
 * which is also a shared setting and must be cleared after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/debug/Debug.h"
#include "core/debug/HostLogger.h"
#include "platform/log/Log.h"

namespace mg::test {
namespace {

// The prefix names the method that was called, so a message sent to the wrong level or to the
// unformatted variant shows up in the comparison. The text is copied because a string_view need
// not outlive the call.
struct RecordingLogger : ILogger {
  std::vector<std::string> lines;
  void Log(std::string_view m) override { lines.push_back("info:" + std::string(m)); }
  void LogWarning(std::string_view m) override { lines.push_back("warning:" + std::string(m)); }
  void LogError(std::string_view m) override { lines.push_back("error:" + std::string(m)); }
  void LogFormat(std::string_view m) override { lines.push_back("info format:" + std::string(m)); }
  void LogWarningFormat(std::string_view m) override { lines.push_back("warning format:" + std::string(m)); }
  void LogErrorFormat(std::string_view m) override { lines.push_back("error format:" + std::string(m)); }
  void LogException(const std::exception& e) override { lines.push_back("exception:" + std::string(e.what())); }
};

struct DebugFixture : ::testing::Test {
  // Taken while the fixture is constructed, which is before SetUp replaces the logger.
  std::shared_ptr<ILogger> previous = DebugLoggerAccess::Logger();
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  void SetUp() override { DebugLoggerAccess::SetLogger(logger); }
  void TearDown() override { DebugLoggerAccess::SetLogger(previous); }
};

// Passing true makes the start line an error, and leaving the argument out, as Load does below,
// makes it info. Both rely on the caller's name being found without being passed.
void Save() { facade::Debug::LogMethodStart(true); }

struct Saver {
  void Load() const { facade::Debug::LogMethodStart(); }
};

TEST_F(DebugFixture, EveryCallGoesThroughTheReplacedLogger) {
  using facade::Debug;
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  // The holes are filled before the logger is called, so it receives finished text. The numbers
  // pick the arguments, which is why "{1}{0}" with x and y gives "yx".
  Debug::LogFormat("{0} of {1}", 3, "seven");
  Debug::LogWarningFormat("{1}{0}", "x", "y");
  Debug::LogErrorFormat("no holes");
  Debug::LogException(std::runtime_error("boom"));
  EXPECT_EQ(logger->lines, (std::vector<std::string>{"info:a", "warning:b", "error:c", "info format:3 of seven",
                                                     "warning format:yx", "error format:no holes",
                                                     "exception:boom"}));
  EXPECT_EQ(DebugLoggerAccess::Logger(), logger);
  EXPECT_THROW(DebugLoggerAccess::SetLogger(nullptr), std::invalid_argument);
}

TEST_F(DebugFixture, BadFormatKeepsTheLine) {
  // Hole 2 has no argument here. The call must not throw, and the one line logged must still
  // contain the original format text.
  facade::Debug::LogFormat("{2} missing", 1);
  ASSERT_EQ(logger->lines.size(), 1u);
  EXPECT_NE(logger->lines[0].find("{2} missing"), std::string::npos);
}

TEST_F(DebugFixture, MethodStartNamesTheCaller) {
  Save();
  Saver().Load();
  // A name given by the caller replaces the detected one.
  facade::Debug::LogMethodStart(false, "Explicit");
  EXPECT_EQ(logger->lines, (std::vector<std::string>{"error:Save() start", "info:Load() start",
                                                     "info:Explicit() start"}));
}

TEST(BareFunctionNameTest, TrimsSignaturesToTheName) {
  EXPECT_EQ(detail::BareFunctionName("void mg::Saver::Save(int)"), "Save");
  EXPECT_EQ(detail::BareFunctionName("void Save()"), "Save");
  // The hard case: the return type, the class and the parameter list each contain "::", and a
  // template note follows. Cutting at the last "::" of the whole text would land in std::string,
  // so the parameters have to go first.
  EXPECT_EQ(detail::BareFunctionName("mg::Task<int> mg::Loader<T>::Load(const std::string&) [with T = int]"), "Load");
  EXPECT_EQ(detail::BareFunctionName("Save"), "Save");
}

TEST(HostLoggerTest, WritesAtTheLevelOfItsName) {
  // The capture is created before the first message, so that all four are recorded.
  LogCapture log;
  SetLogToStderr(false);
  HostLogger host;
  host.Log("i");
  host.LogWarningFormat("w");
  host.LogError("e");
  host.LogException(std::runtime_error("x"));
  // Switched back before the assertions, because a failed ASSERT leaves the test at once and would
  // keep stderr output off for later tests.
  SetLogToStderr(true);
  const auto records = log.Records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].level, LogLevel::Info);
  EXPECT_EQ(records[1].level, LogLevel::Warning);
  EXPECT_EQ(records[2].level, LogLevel::Error);
  EXPECT_EQ(records[3].level, LogLevel::Exception);
}

TEST(DebugLineTest, DrawsOnlyThroughASetDrawer) {
  facade::Debug::DrawLine({0, 0, 0}, {1, 1, 1});  // nothing set: nothing happens
  int drawn = 0;
  // The drawer holds a reference to the local counter, so it must be cleared before this test
  // returns. The total of 2 is the x of the second line's end point.
  facade::Debug::SetLineDrawer([&](const glm::vec3&, const glm::vec3& to) { drawn += static_cast<int>(to.x); });
  facade::Debug::DrawLine({0, 0, 0}, {2, 0, 0});
  facade::Debug::SetLineDrawer(nullptr);
  EXPECT_EQ(drawn, 2);
}

}  // namespace
}  // namespace mg::test
