/*
 * Checks a proxy that makes an object from a template when shown and destroys it when hidden,
 * either by direct calls or by following a bool of a view model. The fixture writes a small
 * template into temporary resources and provides them to the scenes, which the proxy needs before
 * it can make anything. Destruction completes at the end of a frame, so children are counted after
 * one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../components/HostFixture.h"
#include "../settings/TempResources.h"
#include "core/components/CoreComponents.h"
#include "core/components/TemplateProxy.h"
#include "platform/log/Log.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ViewModel.h"

namespace mg::test {
namespace {

class TemplateProxyTest : public HostFixture {
 protected:
  TemplateProxyTest() {
    host.Scenes().ProvideService(resources.Get());
    resources.Write("UI/Badge.json", R"({ "name": "Badge", "components": [ { "type": "RectTransform" } ] })");
  }
  // The resources belong to this class and are destroyed before the base's host. The scenes that
  // were given them must go first.
  ~TemplateProxyTest() override { host.DestroyScenes(); }

  TemplateProxy& MakeProxy(GameObject* parent = nullptr) {
    GameObject& object = Make("Proxy", parent);
    auto& proxy = object.AddComponent<TemplateProxy>();
    proxy.templatePath = "UI/Badge";
    return proxy;
  }
  // Counting also advances the scene by a frame, so it is not a plain query.
  int Children(const TemplateProxy& proxy) {
    Frames(1);  // destruction happens at the end of the frame
    return static_cast<int>(proxy.transform().ChildCount());
  }

  TempResources resources;
};

TEST_F(TemplateProxyTest, ShowingTwiceMakesOneObjectAndHidingThenShowingMakesANewOne) {
  TemplateProxy& proxy = MakeProxy();
  EXPECT_EQ(Children(proxy), 0);
  proxy.IsVisible(true);
  // The repeated call must not make a second object; the child count below shows one.
  proxy.IsVisible(true);
  GameObject* first = proxy.MadeObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), &proxy.gameObject());
  EXPECT_EQ(Children(proxy), 1);

  proxy.IsVisible(false);
  EXPECT_FALSE(proxy.IsVisible());
  // The proxy lets go of its object at once, while the child itself leaves with the end of the
  // frame that Children runs.
  EXPECT_EQ(proxy.MadeObject(), nullptr);
  EXPECT_EQ(Children(proxy), 0);
  proxy.IsVisible(true);
  EXPECT_TRUE(proxy.IsVisible());
  EXPECT_EQ(Children(proxy), 1);
}

TEST_F(TemplateProxyTest, FollowsABoolOfTheViewModel) {
  GameObject& screen = Make("Screen");
  auto model = std::make_shared<ViewModel>();
  model->SetProperty("ShowBadge", true);
  screen.AddComponent<DataContext>().SetViewModel(model);
  GameObject& object = Make("Proxy", &screen);
  auto& proxy = object.AddComponent<TemplateProxy>();
  proxy.templatePath = "UI/Badge";
  proxy.property = "ShowBadge";
  // The object was active when the proxy was added, so the property name came after it woke.
  // Rebind makes it look the property up and apply the current value, true.
  proxy.Rebind();
  EXPECT_NE(proxy.MadeObject(), nullptr);
  // From here the model's change alone is enough; no further Rebind is needed.
  model->SetProperty("ShowBadge", false);
  EXPECT_EQ(Children(proxy), 0);
  model->SetProperty("ShowBadge", true);
  EXPECT_EQ(Children(proxy), 1);
}

TEST_F(TemplateProxyTest, AMissingTemplateIsLoggedAndLeavesNothing) {
  LogCapture log;
  TemplateProxy& proxy = MakeProxy();
  proxy.templatePath = "UI/NoSuchThing";
  proxy.IsVisible(true);
  // IsVisible tells what was asked for, not whether an object could be made; MadeObject tells
  // that.
  EXPECT_TRUE(proxy.IsVisible());
  EXPECT_EQ(proxy.MadeObject(), nullptr);
  EXPECT_TRUE(log.Contains("TemplateProxy can not make UI/NoSuchThing"));
}

}  // namespace
}  // namespace mg::test
