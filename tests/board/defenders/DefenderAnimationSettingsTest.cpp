/*
 * Loads the defender animation settings, first from the packaged resources and then from folders
 * chosen to fail. The first test holds durations, distances and curve shapes to bounds that suit
 * the moves; the second checks what is reported and what is kept when the asset is missing or one
 * value has the wrong type. A LogCapture has to be alive before Load runs, since errors are
 * counted from it, and Data is read only once Load has returned true.
 */
#include "board/defenders/DefenderAnimationSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

TEST(DefenderAnimationSettings, PackagedAssetIsSnappyAndItsCurvesLandWhereTheMovesNeed) {
  DefenderAnimationSettings settings;
  LogCapture log;
  ASSERT_TRUE(settings.Load(Resources(MG_RESOURCES_DIR)));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  const DefenderAnimationSettingsData& d = *settings.Data;
  for (float duration : {d.mergeAnimationDuration, d.mergeAnimationScaleDuration, d.swapAnimationDuration}) {
    EXPECT_GT(duration, 0.05f);
    EXPECT_LE(duration, 0.35f) << "a move the player waits for stays short";
  }
  EXPECT_GT(d.mergeXMovement, 0);
  EXPECT_LT(d.mergeXMovement, 1) << "less than a cell";
  EXPECT_GT(d.swapYMovement, 0);
  EXPECT_GE(d.levelCompleteAnimationSpeed, 10) << "the 20-unit exit run takes at most two seconds";

  // The sideways merge move and the swap hop are relative and must come back; the
  // height moves and the scale-in must end at their targets.
  EXPECT_NEAR(d.mergeDefenderXCurve.Evaluate(1), 0, 1e-5f);
  // The curve ends at 0, so the end check alone would pass for a flat curve; this one demands a
  // real swing on the way.
  EXPECT_GT(d.mergeDefenderXCurve.Evaluate(0.4f), 0.5f);
  EXPECT_NEAR(d.swapStaticDefenderYCurve.Evaluate(1), 0, 1e-5f);
  EXPECT_GT(d.swapStaticDefenderYCurve.Evaluate(0.5f), 0.5f);
  for (const AnimationCurve* ends : {&d.mergeMovingDefenderYCurve, &d.mergeAnimationCurve, &d.swapMovingDefenderYCurve,
                                     &d.swapStaticDefenderXCurve, &d.swapMovingDefenderXCurve}) {
    EXPECT_NEAR(ends->Evaluate(0), 0, 1e-5f);
    EXPECT_NEAR(ends->Evaluate(1), 1, 1e-5f);
  }
  // With the end pinned to 1 above, a value between 1 and 1.3 at 0.6 means the scale goes past its
  // target and comes back.
  EXPECT_GT(d.mergeAnimationCurve.Evaluate(0.6f), 1) << "the new defender overshoots a little";
  EXPECT_LT(d.mergeAnimationCurve.Evaluate(0.6f), 1.3f);
}

TEST(DefenderAnimationSettings, AMissingAssetIsReportedAndABadValueKeepsItsDefault) {
  // One object serves both loads, so a failed load must leave it able to take a later one.
  DefenderAnimationSettings settings;
  {
    LogCapture log;
    EXPECT_FALSE(settings.Load(Resources("/nonexistent")));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    EXPECT_FALSE(settings.Data.has_value());
  }
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("mg_anim_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Settings");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before Load reads it.
  std::ofstream(dir / "Settings" / "DefenderAnimationSettingsData.json")
      << R"({"mergeAnimationDuration": "slow", "swapAnimationDuration": 0.2})";
  LogCapture log;
  EXPECT_TRUE(settings.Load(Resources(dir)));
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  // Text where a number belongs costs one error and leaves this field at 0, while Load still
  // succeeds and takes the 0.2 beside it.
  EXPECT_FLOAT_EQ(settings.Data->mergeAnimationDuration, 0);
  EXPECT_FLOAT_EQ(settings.Data->swapAnimationDuration, 0.2f);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mg::test
