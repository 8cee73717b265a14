/*
 * Checks opening a page in its app with the website as fallback. The fixture starts the async
 * tools on a hand-driven clock, so the one-second wait passes without real time. A test starts the
 * opening, may change the window focus, advances the clock and then looks at the result and the
 * recorded addresses. A true result means that the app took over, a false one that the website was
 * opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeUrlOpener.h"
#include "core/async/AsyncTools.h"
#include "core/async/NextFrameHelper.h"
#include "core/device/AppOrWebsiteOpener.h"
#include "platform/input/Input.h"
#include "platform/time/TestClock.h"

namespace mg::test {
namespace {

class AppOrWebsite : public ::testing::Test {
 protected:
  void SetUp() override { AsyncTools::Start({dispatcher, pool, timers, nextFrame, clock}); }
  void TearDown() override {
    pool.Shutdown();
    AsyncTools::Stop();
  }
  void Seconds(double seconds) {
    // The margin absorbs rounding. Nine additions of 0.1 give slightly less than 0.9, so without
    // it Seconds(0.9) would take a tenth step and reach the full second too early.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
      clock.Frame(0.1);
      // Timers are checked after the clock moves and before posted work runs, so a continuation
      // posted by a timer that is due runs within the same step.
      timers.Check();
      dispatcher.RunPosted();
    }
  }

  // The declaration order matters: timers and routines are built from the clock, and nextFrame
  // from routines.
  TestClock clock;
  MainThreadDispatcher dispatcher;
  ThreadPool pool{1};
  Timers timers{clock};
  RoutineRunner routines{clock};
  NextFrameHelper nextFrame{routines};
  FakeUrlOpener urls;
  Input input;
};

TEST_F(AppOrWebsite, WithoutTheAppTheWebsiteOpensAtOnce) {
  const AppOrWebsiteOpener page = AppOrWebsiteOpener::Facebook("12345", urls, input);
  EXPECT_FALSE(page.TryToOpenApp);
  Task<bool> opened = page.OpenAsync();
  ASSERT_TRUE(opened.IsCompleted());
  EXPECT_FALSE(opened.Result());
  EXPECT_EQ(urls.opened, std::vector<std::string>{"https://www.facebook.com/12345"});
}

TEST_F(AppOrWebsite, TheFocusTellsWhetherTheAppTookOver) {
  AppOrWebsiteOpener page = AppOrWebsiteOpener::Instagram("mergeguard", urls, input);
  page.TryToOpenApp = true;

  // The link did not leave the game: after a second the website opens too.
  Task<bool> stayed = page.OpenAsync();
  EXPECT_EQ(urls.opened, std::vector<std::string>{"instagram://user?username=mergeguard"});
  // 0.9 seconds stays short of the wait, and the further 0.2 takes it past one second.
  Seconds(0.9);
  EXPECT_FALSE(stayed.IsCompleted());
  Seconds(0.2);
  ASSERT_TRUE(stayed.IsCompleted());
  EXPECT_FALSE(stayed.Result());
  EXPECT_EQ(urls.opened.back(), "https://www.instagram.com/mergeguard");

  // The app came up and took the window's focus: nothing more opens.
  urls.opened.clear();
  Task<bool> left = page.OpenAsync();
  // Focus is lost after the link is opened and before the wait ends.
  input.SetFocus(false);
  Seconds(1.1);
  ASSERT_TRUE(left.IsCompleted());
  EXPECT_TRUE(left.Result());
  EXPECT_EQ(urls.opened, std::vector<std::string>{"instagram://user?username=mergeguard"});
}

}  // namespace
}  // namespace mg::test
