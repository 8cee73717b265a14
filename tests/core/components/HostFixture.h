/*
 * Gives the component tests a common base that makes objects, builds a canvas and runs whole host
 * frames. Each test gets a fresh host, and its pace comes from the test itself through Frames and
 * Seconds.
 */
#pragma once
// A headless host with one empty scene: its stepped clock advances 1/60 s a frame, so
// seconds pass as frames without sleeping.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/host/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlHostBackend.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "PackagedResources.h"

namespace mg::test {

class HostFixture : public ::testing::Test {
 protected:
  static HostOptions Options() {
    HostOptions options;
    options.headless = true;
    options.size = {1080, 1920};
    options.workers = 1;
    options.resources = PackagedResources();
    return options;
  }

  GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
    return host.Scenes().CreateGameObject(name, parent != nullptr ? &parent->transform() : nullptr);
  }
  GameObject& MakeCanvas() {
    GameObject& object = Make("Canvas");
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>();
    return object;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) host.RunFrame();
  }
  // Rounds to the nearest frame, so a product just under a whole number does not lose one: 0.25 s
  // is 15 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

  // The scene is created through the host, so the host must be declared first. Options is static
  // because it runs before the fixture is complete.
  Host host{Options(), std::make_unique<SdlHostBackend>()};
  Scene& scene = host.Scenes().CreateScene("Test");
};

}  // namespace mg::test
