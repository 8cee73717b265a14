// The per-placement interstitial kit the game carries: a verifier announces only changes, and
// task data makes tasks that hold it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/ads/BaseInterstitialVerifier.h"
#include "services/ads/InterstitialTask.h"

namespace mg::test {
namespace {

class SwitchVerifier : public BaseInterstitialVerifier {
 public:
  // Ties showing ads directly to the disabled state, so the last check can read the outcome of the
  // switching through the public question a caller would ask.
  bool CanShowAds() const override { return !IsDisabled(); }
  using BaseInterstitialVerifier::SetDisableState;
};

// The task and its data name each other as template arguments. The data is declared here first, so
// WaveTask's base is instantiated while WaveTaskData is still incomplete.
struct WaveTaskData;
struct WaveTask : InterstitialTaskOf<WaveTaskData> {};
struct WaveTaskData : InterstitialTaskDataOf<WaveTask> {
  int every = 3;
};

TEST(CarriedAdKitTest, AVerifierAnnouncesOnlyChangesOfItsState) {
  SwitchVerifier verifier;
  std::vector<bool> heard;
  Lifetime lifetime;
  verifier.DisabledStateChanged().AddListener(lifetime, heard, +[](std::vector<bool>& v, const bool& on) { v.push_back(on); });
  // The first false matches the starting state and is silent. After that only the steps to true,
  // to false and to true again are heard, so six calls give three announcements.
  for (bool state : {false, true, true, false, false, true}) verifier.SetDisableState(state);
  EXPECT_THAT(heard, ::testing::ElementsAre(true, false, true));
  EXPECT_FALSE(verifier.CanShowAds());
}

TEST(CarriedAdKitTest, TaskDataMakesATaskThatHoldsItAndAsksForItsPlacement) {
  auto data = std::make_shared<WaveTaskData>();
  // Moved off the default of 3, so reading 5 back shows the task holds this very data and not a
  // freshly made one.
  data->every = 5;
  std::shared_ptr<InterstitialTask> task = data->GenerateTask();
  auto* wave = dynamic_cast<WaveTask*>(task.get());
  ASSERT_NE(wave, nullptr);
  ASSERT_NE(wave->Data(), nullptr);
  EXPECT_EQ(wave->Data()->every, 5);
  std::vector<std::string> asked;
  Lifetime lifetime;
  task->ShowAd().AddListener(lifetime, asked, +[](std::vector<std::string>& v, const std::string& p) { v.push_back(p); });
  task->TryShowAd("WaveNum");
  EXPECT_THAT(asked, ::testing::ElementsAre("WaveNum"));
}

}  // namespace
}  // namespace mg::test
