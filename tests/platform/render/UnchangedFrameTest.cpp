#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/render/NullRenderer.h"
#include "tests/platform/render/FakeFontMetrics.h"

namespace mg::test {
namespace {

// The part of a frame each case varies: a small square and a number.
void Plain(Renderer& r) {
  r.FillRect({0, 0, 4, 4}, colors::Red);
  r.DrawText("12", glm::vec2(5, 5), TextStyle{});
}

// One frame as a screen records it, with `part` drawn over a fixed background.
void Record(Renderer& r, const std::function<void(Renderer&)>& part = Plain) {
  r.BeginFrame();
  r.Clear(Color::FromBytes(20, 30, 40));
  r.FillRect({10, 10, 50, 20}, colors::Green);
  part(r);
  r.EndFrame();
}

struct Change {
  std::string name;
  std::function<void(Renderer&)> change;
  bool drawn;
};

TEST(UnchangedFrameTest, OnlyAFrameThatDiffersFromTheOneShownIsDrawn) {
  auto square = [](Renderer& r) { r.FillRect({0, 0, 4, 4}, colors::Red); };
  auto number = [](Renderer& r) { r.DrawText("12", glm::vec2(5, 5), TextStyle{}); };
  const Change cases[] = {
      {"nothing", Plain, false},
      {"the same drawing made again", [&](Renderer& r) { square(r); number(r); }, false},
      {"a shape moved half a pixel", [&](Renderer& r) { r.FillRect({0.5f, 0, 4, 4}, colors::Red); number(r); }, true},
      {"a colour", [&](Renderer& r) { r.FillRect({0, 0, 4, 4}, colors::Red.WithAlpha(0.99f)); number(r); }, true},
      {"a text", [&](Renderer& r) { square(r); r.DrawText("13", glm::vec2(5, 5), TextStyle{}); }, true},
      {"a text moved", [&](Renderer& r) { square(r); r.DrawText("12", glm::vec2(6, 5), TextStyle{}); }, true},
      {"the clear colour", [&](Renderer& r) { Plain(r); r.Clear(colors::Black); }, true},
      {"a clip", [&](Renderer& r) { r.PushClip({0, 0, 2, 2}); square(r); r.PopClip(); number(r); }, true},
      {"a layer", [&](Renderer& r) { r.SetLayer(3); square(r); r.SetLayer(0); number(r); }, true},
      {"a blend mode", [&](Renderer& r) { r.SetBlendMode(BlendMode::Additive); square(r); r.SetBlendMode(BlendMode::Alpha); number(r); }, true},
      {"an invalidation", [&](Renderer& r) { Plain(r); r.Invalidate(); }, true},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(c.name);
    NullRenderer r({100, 100}, FakeFonts());
    Record(r);
    Record(r);  // the same frame again: not drawn
    ASSERT_EQ(r.FramesDrawn(), 1);
    ASSERT_EQ(r.FramesSkipped(), 1);
    ASSERT_TRUE(r.Stats().skipped);
    // The variant is measured against the plain frame, which is what is shown.
    Record(r, c.change);
    EXPECT_EQ(r.FramesDrawn(), c.drawn ? 2 : 1);
    EXPECT_EQ(r.Stats().skipped, !c.drawn);
    // What was recorded is there to inspect either way.
    EXPECT_FALSE(r.Frame().commands.empty());
  }
}

TEST(UnchangedFrameTest, ATargetOfAnotherSizeIsDrawnAgain) {
  NullRenderer r({100, 100}, FakeFonts());
  Record(r);
  r.SetSize({120, 100});
  Record(r);
  EXPECT_EQ(r.FramesDrawn(), 2);
  Record(r);
  EXPECT_EQ(r.FramesDrawn(), 2);
}

TEST(UnchangedFrameTest, AFrameIsComparedWithTheOneShownNotTheOneRecordedLast) {
  NullRenderer r({100, 100}, FakeFonts());
  auto blue = [](Renderer& f) { f.FillRect({0, 0, 4, 4}, colors::Blue); };
  Record(r);        // A, drawn
  Record(r);        // A, skipped
  Record(r, blue);  // B, drawn
  Record(r);        // A again: differs from B on the target
  EXPECT_EQ(r.FramesDrawn(), 3);
  // A frame begun and never ended is not what the target shows.
  r.BeginFrame();
  blue(r);
  Record(r);  // A, and A is shown: skipped
  EXPECT_EQ(r.FramesDrawn(), 3);
  EXPECT_EQ(r.FramesSkipped(), 2);
}

}  // namespace
}  // namespace mg::test
