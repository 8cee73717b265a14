/*
 * Opens the connection pop-up through its signal, taps retry on it and checks what is left once
 * the verifier has answered. The fixture binds the signal to its command, so a dispatch takes the
 * same route through the injector as any other sender's. `Ask` returns the newest open pop-up, and
 * `Retry` sets the answer only after the check has started, so the waiting state can be seen
 * first. Pop-ups, banner and verifier are shared fixture state, which the looping tests must put
 * back or set again on each pass.
 */
#include <gtest/gtest.h>

#include "AdsUiFixture.h"
#include "platform/signals/CommandBinder.h"
#include "ui/ads/CheckConnectionWindow.h"
#include "ui/ads/ShowCheckConnectionWindowCommand.h"

namespace mg::test {
namespace {

class CheckConnectionTest : public AdsUiTest {
 protected:
  CheckConnectionTest() { commands.Bind<ShowCheckConnectionWindow>().To<ShowCheckConnectionWindowCommand>(); }

  /// The connection check's signal, as the run raises it.
  CheckConnectionWindow* Ask(bool showAd) {
    // The window is looked up only after a frame has run; null means that none is open, so callers
    // assert on it before use.
    injector.Get<ShowCheckConnectionWindow>()->Dispatch(showAd);
    Step();
    std::vector<CheckConnectionWindow*> open = OpenWindows<CheckConnectionWindow>();
    return open.empty() ? nullptr : open.back();
  }
  /// Taps "Retry" and lets the verifier answer `status` a few updates later.
  void Retry(CheckConnectionWindow& popUp, ReachabilityStatus status) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(popUp.Model().InvokeCommand("CloseWindow"));
    Step();
    Step();
    EXPECT_TRUE(popUp.IsChecking()) << "waits while the verifier is pending";
    verifier->status = status;
    Step();
    // The long step gives the old window's closing time to finish, so callers can count the open
    // windows right afterwards.
    Step(0.5);
  }

  CommandBinder commands{injector};
};

TEST_F(CheckConnectionTest, StillOfflineOpensAFreshPopUpAndClosesTheOld) {
  for (ReachabilityStatus status :
       {ReachabilityStatus::Offline, ReachabilityStatus::Error, ReachabilityStatus::CaptivePortal}) {
    SCOPED_TRACE(ReachabilityStatusName(status));
    CheckConnectionWindow* first = Ask(false);
    ASSERT_NE(first, nullptr);
    // The handle can still be asked after the window is gone, when `first` must no longer be
    // dereferenced.
    Handle<CheckConnectionWindow> old(first);
    Retry(*first, status);
    EXPECT_FALSE(old.Valid());
    std::vector<CheckConnectionWindow*> open = OpenWindows<CheckConnectionWindow>();
    ASSERT_EQ(open.size(), 1u) << "exactly one pop-up stays";
    // The log is not cleared between passes; a count of 1 holds because each status occurs once in
    // the list.
    EXPECT_EQ(log.Count(ReachabilityStatusName(status)), 1);
    // The replacement has to be gone before the next pass, or the next count of open windows would
    // include it.
    open.back()->Close();
    Step(0.5);
  }
}

TEST_F(CheckConnectionTest, BannerComesBackOnlyAfterAConfirmedConnectionAndOnlyIfItWasShowing) {
  struct Case {
    const char* name;
    bool bannerOnScreen;
    bool showAd;
    bool bannersEnabled;
    bool bannerBack;
  };
  // The fresh pop-up must remember a banner if either source reported one. In the second case
  // `bannerOnScreen` is false and `showAd` true, so `HasBannerShown` is true and one show follows.
  // In the last case it is true as well, yet no show follows, because banners are disabled.
  for (const Case& c : {Case{"showing when the check began", true, false, true, true},
                        Case{"the check said one was showing", false, true, true, true},
                        Case{"none was showing", false, false, true, false},
                        Case{"banners switched off", true, false, false, false}}) {
    SCOPED_TRACE(c.name);
    ads->bannerShown = c.bannerOnScreen;
    // The counter is reset on each pass, so the final 0 or 1 belongs to this case alone.
    ads->bannerShows = 0;
    banner->General.BannerEnabled = c.bannersEnabled;
    verifier->status = ReachabilityStatus::Verified;

    CheckConnectionWindow* popUp = Ask(c.showAd);
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(ads->bannerShown) << "hidden while the pop-up is open";
    // Still offline first: the fresh pop-up keeps what the first one knew of the banner.
    Retry(*popUp, ReachabilityStatus::Offline);
    EXPECT_EQ(ads->bannerShows, 0);
    std::vector<CheckConnectionWindow*> open = OpenWindows<CheckConnectionWindow>();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.back()->HasBannerShown(), c.bannerOnScreen || c.showAd);

    Retry(*open.back(), ReachabilityStatus::Verified);
    EXPECT_TRUE(OpenWindows<CheckConnectionWindow>().empty());
    EXPECT_EQ(ads->bannerShows, c.bannerBack ? 1 : 0);
  }
}

TEST_F(CheckConnectionTest, SecondTapWhileCheckingOpensNoSecondPopUp) {
  CheckConnectionWindow* popUp = Ask(false);
  ASSERT_NE(popUp, nullptr);
  // Both calls come before any frame, so the second one arrives while the first check is still
  // pending.
  popUp->CloseWindow();
  popUp->CloseWindow();
  Step();
  EXPECT_EQ(verifier->checks, 1);
  verifier->status = ReachabilityStatus::Offline;
  Step();
  Step(0.5);
  EXPECT_EQ(OpenWindows<CheckConnectionWindow>().size(), 1u);
}

}  // namespace
}  // namespace mg::test
