#pragma once
// A scene with objects to tween, an engine, and a recorder of callbacks.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/async/Timers.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/TestClock.h"
#include "platform/tween/TweenEngine.h"

namespace mg::test {

/// Stands in for a UI canvas group: an alpha on a component.
class FakeCanvasGroup : public Component, public IAlphaTarget {
 public:
  float alpha = 1;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
  LifetimeWatch TweenOwner() const override { return GetLifetime().Watch(); }
};

/// Stands in for a UI image: a colour on a component.
class FakeImage : public Component, public IColorTarget {
 public:
  glm::vec4 color{1, 1, 1, 1};
  glm::vec4 GetColor() const override { return color; }
  void SetColor(const glm::vec4& value) override { color = value; }
  LifetimeWatch TweenOwner() const override { return GetLifetime().Watch(); }
};

struct TweenFixture {
  SceneManager manager;
  TestClock clock;
  Timers timers{clock};
  std::shared_ptr<RandomSource> random = std::make_shared<RandomSource>(7);
  TweenEngine engine{timers, random};
  std::vector<std::string> events;

  TweenFixture() { manager.CreateScene("Test"); }

  GameObject& Object(const std::string& name = "Object") { return manager.CreateGameObject(name); }
  /// A callback that records its label.
  std::function<void()> Record(std::string label) {
    return [this, label = std::move(label)] { events.push_back(label); };
  }
  /// Runs `frames` frames of dt real seconds at the time scale, as the host does: the
  /// clock, the timers (delayed calls), then the engine.
  void Step(float dt, int frames = 1, float timeScale = 1) {
    clock.SetTimeScale(timeScale);
    for (int i = 0; i < frames; ++i) {
      clock.Frame(dt);
      timers.Check();
      engine.Update(static_cast<float>(clock.DeltaTime()), static_cast<float>(clock.UnscaledDeltaTime()));
    }
  }
  std::vector<std::string> TakeEvents() {
    auto taken = std::move(events);
    events.clear();
    return taken;
  }
};

}  // namespace mg::test
