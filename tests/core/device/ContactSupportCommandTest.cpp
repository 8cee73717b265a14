/*
 * Checks that a support request becomes a mail draft. Subject building is tested directly. The
 * other tests dispatch a signal through the container, which runs the command with the injected
 * settings, application info and profile id, and then read the address passed to the recording
 * opener. The fixture's objects are shared with the container, so a test can change them just
 * before sending.
 */
#include "core/device/ContactSupportCommand.h"

#include <gtest/gtest.h>

#include <memory>

#include "FakeUrlOpener.h"
#include "platform/di/Injector.h"
#include "platform/external/UrlOpener.h"
#include "platform/signals/CommandBinder.h"

namespace mg::test {
namespace {

// The id is a public member so that a test can replace it after the provider has been bound.
class FixedProfileId final : public IProfileIdProvider {
 public:
  std::string id = "42";
  std::string ProfileId() const override { return id; }
};

TEST(SupportMailTest, SubjectTable) {
  struct Case {
    bool profile;
    bool version;
    const char* subject;
  };
  // The parts follow a fixed order, topic, profile id, version, joined by "; ". A part that is
  // left out takes its separator with it, so with neither the subject is the bare topic.
  for (const Case& c : {Case{true, true, "Help; Profile ID: 42; v.1.0.3"}, Case{false, true, "Help; v.1.0.3"},
                        Case{true, false, "Help; Profile ID: 42"}, Case{false, false, "Help"}}) {
    SupportRequest request{"Help", "", c.profile, c.version};
    EXPECT_EQ(ContactSupportCommand::Subject(request, "42", "1.0.3"), c.subject);
  }
}

TEST(SupportMailTest, SaveLoadingFailedRequest) {
  const SupportRequest request = SupportRequest::SaveLoadingFailed();
  EXPECT_EQ(request.Topic, "Save parsing error");
  EXPECT_EQ(request.Message, "My game stopped at loading stage, please help me as soon as possible");
  EXPECT_TRUE(request.IncludeProfileId);
  EXPECT_TRUE(request.IncludeApplicationVersion);
  EXPECT_TRUE(SupportRequest{}.IncludeProfileId && SupportRequest{}.IncludeApplicationVersion);
}

// The command as the application binds it: dispatched by its signal, injected from the container.
class ContactSupportCommandTest : public ::testing::Test {
 protected:
  ContactSupportCommandTest() {
    // Data is optional and has to be given a value before its members can be set. One test empties
    // it again to stand for a missing asset.
    settings->Data.emplace();
    settings->Data->SupportEmail = "support@mergeguard.example";
    info->Version = "1.0.3";
    injector.Bind<AppSettings>().ToValue(settings);
    injector.Bind<AppInfo>().ToValue(info);
    injector.Bind<IProfileIdProvider>().ToValue(profile);
    injector.Bind<IUrlOpener>().ToValue(opener);
    // A single signal object, so the one that Send dispatches is the one the command is bound to.
    injector.Bind<ContactSupportRequest>().ToSingle();
    binder.Bind<ContactSupportRequest>().To<ContactSupportCommand>();
  }
  void Send(const SupportRequest& request) { injector.Get<ContactSupportRequest>()->Dispatch(request); }

  std::shared_ptr<AppSettings> settings = std::make_shared<AppSettings>();
  std::shared_ptr<AppInfo> info = std::make_shared<AppInfo>();
  std::shared_ptr<FixedProfileId> profile = std::make_shared<FixedProfileId>();
  std::shared_ptr<test::FakeUrlOpener> opener = std::make_shared<test::FakeUrlOpener>();
  // The injector comes before the binder, which is constructed from it. Members are destroyed in
  // reverse order, so the binder also goes first.
  Injector injector;
  CommandBinder binder{injector};
};

TEST_F(ContactSupportCommandTest, OpensOneMailDraftPerRequest) {
  Send({"Help", "It froze after the boss", true, true});
  Send({"Help", "Again", false, true});
  ASSERT_EQ(opener->opened.size(), 2u);
  // Spaces become %20 rather than a plus, and the subject's own ";" and ":" are escaped as %3B and
  // %3A. The bare "?" and "&" are the address's own separators.
  EXPECT_EQ(opener->opened[0],
            "mailto:support@mergeguard.example?subject=Help%3B%20Profile%20ID%3A%2042%3B%20v.1.0.3"
            "&body=It%20froze%20after%20the%20boss");
  EXPECT_EQ(opener->opened[1], "mailto:support@mergeguard.example?subject=Help%3B%20v.1.0.3&body=Again");
  // The recording opener accepts whatever it is given, so the real opener's check is applied here
  // to show that these drafts would pass it.
  for (const std::string& url : opener->opened) EXPECT_EQ(UrlOpener::CheckUrl(url), "") << url;
}

TEST_F(ContactSupportCommandTest, TypedTextCannotAddMailFields) {
  profile->id = "7&cc=x@evil.example";
  // Unescaped, "&bcc=" would start a new mail field. As %26bcc%3D it stays part of the subject,
  // and the same holds for the "&cc=" in the profile id and the "?" in the body.
  Send({"Help&bcc=a@b", "body?x", true, false});
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(opener->opened[0],
            "mailto:support@mergeguard.example?subject=Help%26bcc%3Da%40b%3B%20Profile%20ID%3A%207%26cc%3Dx%40evil.example"
            "&body=body%3Fx");
}

TEST_F(ContactSupportCommandTest, NothingIsOpenedWithoutASupportAddress) {
  // Two ways of having no address: the settings exist with an empty one, and then the settings
  // data is absent altogether. The command has to look at the optional before reading from it.
  settings->Data->SupportEmail.clear();
  Send(SupportRequest::SaveLoadingFailed());
  settings->Data.reset();  // the settings asset was missing
  Send(SupportRequest::SaveLoadingFailed());
  EXPECT_TRUE(opener->opened.empty());
}

}  // namespace
}  // namespace mg::test
