/*
 * Gives UI tests a fixture with one SceneManager, one scene and one UiSystem on a 1080 x 1920
 * screen. A test builds a tree by making a canvas and hanging rects or images under it, then lays
 * it out through the UI system or sends it pointer events. Those events share one clock, which
 * steps forward before each of them. Running a frame goes through the scene passes only: it sends
 * no input and leaves that clock alone.
 */
#pragma once
// A scene with a UI system and small builders for UI trees made in code.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/PointerEvent.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace mg::test {

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    manager.ProvideService(resources);
    ui.SetScreenSize({1080, 1920});
  }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = manager.CreateGameObject(name);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
  }
  /// A child with a RectTransform placed by point anchors, pivot, size and position.
  RectTransform& MakeRect(Component& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                          glm::vec2 sizeDelta = {0, 0}, glm::vec2 position = {0, 0}, glm::vec2 pivot = {0.5f, 0.5f}) {
    GameObject& object = manager.CreateGameObject(name, &parent.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return rect;
  }
  Image& MakeImage(Component& parent, const std::string& name, const Rect& canvasRect, Color color = colors::White) {
    // Anchors and pivot at zero make position and size delta equal to the wanted rect, measured
    // from the parent's top-left corner.
    RectTransform& rect = MakeRect(parent, name, {0, 0}, {0, 0}, canvasRect.Size(), canvasRect.Min(), {0, 0});
    Image& image = rect.AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  // Each event is stamped 16 ms after the one before, so times strictly rise. The span points at a
  // local, which is good only for the length of this call.
  void Pointer(PointerPhase phase, glm::vec2 position, int finger = 0) {
    time_ += 0.016;
    const PointerEvent event{finger, phase, position, time_};
    ui.ProcessPointerEvents(std::span(&event, 1));
  }
  void Tap(glm::vec2 position) {
    Pointer(PointerPhase::Down, position);
    Pointer(PointerPhase::Up, position);
  }
  // Going from 0 to 100 in 4 steps sends Down at 0, Moves at 25, 50, 75 and 100, then Up at 100.
  // With 0 steps the loop does not run, so there is no Move and no division.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
    Pointer(PointerPhase::Down, from);
    for (int i = 1; i <= steps; ++i) Pointer(PointerPhase::Move, from + (to - from) * (float(i) / float(steps)));
    Pointer(PointerPhase::Up, to);
  }
  void RunFrame() {
    manager.UpdatePass();
    manager.LateUpdatePass();
    manager.EndOfFrame();
  }

  Resources resources{MG_TEST_DATA_DIR "/ui"};  // before the manager, which serves it
  SceneManager manager;
  Scene& scene = manager.CreateScene("Test");
  UiSystem ui{manager};

 private:
  double time_ = 0;
};

}  // namespace mg::test
