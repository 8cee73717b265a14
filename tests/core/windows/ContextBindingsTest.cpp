/*
 * Starts the whole application and checks the window services its context provides, from the
 * builder and the tutorial check to the window signals. The bindings are read only after the
 * launch has finished.
 */
#include <gtest/gtest.h>

#include "../context/BackboneFixture.h"
#include "core/windows/ITutorialChecker.h"
#include "core/windows/QuitFromApp.h"
#include "core/windows/UiBuilder.h"
#include "core/windows/WindowSignals.h"

namespace mg::test {
namespace {

TEST_F(Backbone, ContextServesOneWindowBuilderUnderBothKeysAndNoTutorial) {
  app->Start(Composition());
  ASSERT_TRUE(RunUntilLaunched());
  Injector& context = *app->Context();
  std::shared_ptr<UiBuilder> builder = context.Get<UiBuilder>();
  ASSERT_NE(builder, nullptr);
  // The cast comes before the comparison because a base class part can have a different address
  // from the whole object. Two separate instances would let the windows check miss windows opened
  // through the builder.
  EXPECT_EQ(static_cast<IWindowsChecker*>(builder.get()), context.Get<IWindowsChecker>().get());
  EXPECT_FALSE(builder->IsAnyWindowsOpened());
  EXPECT_FALSE(context.Get<ITutorialChecker>()->IsAnyTutorialRunning());
  EXPECT_TRUE(context.IsWeak<ITutorialChecker>());  // the tutorials' own answer replaces it
  EXPECT_NE(context.Get<WindowOpening>(), nullptr);
  EXPECT_NE(context.Get<WindowClosed>(), nullptr);
  EXPECT_NE(context.Get<QuitFromApp>(), nullptr);
}

}  // namespace
}  // namespace mg::test
