/*
 * Checks how two components react to particle systems that come to an end: one removes its object
 * once the systems have run out, the other reports each stop. Systems are set up from JSON fields
 * and played, then time passes in frames. Expected moments follow from the cycle duration plus the
 * particle lifetime.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HostFixture.h"
#include "core/components/ParticleSystemStoppedListener.h"
#include "core/components/ParticlesDestroyer.h"
#include "platform/log/Log.h"
#include "platform/world/ParticleSystemComponent.h"

namespace mg::test {
namespace {

class ParticleEffects : public HostFixture {
 protected:
  ParticleSystemComponent& AddSystem(GameObject& object, const char* fields) {
    auto& system = object.AddComponent<ParticleSystemComponent>();
    // The fields are read before Play, so the first cycle already uses them.
    system.ReadFields(nlohmann::json::parse(fields));
    system.Play();
    return system;
  }
  static constexpr const char* kLooping =
      R"({"looping": true, "duration": 0.5, "rate": 20, "lifetimeMin": 0.3, "lifetimeMax": 0.4})";
};

TEST_F(ParticleEffects, ASoftDestroyLetsEveryLoopFinishThenTakesTheObject) {
  GameObject& effect = Make("Effect");
  GameObject& spark = Make("Spark", &effect);
  GameObject& idle = Make("Idle", &effect);
  idle.SetActive(false);  // inactive children are not the destroyer's
  AddSystem(effect, kLooping);
  AddSystem(spark, kLooping);
  AddSystem(idle, kLooping);
  auto& destroyer = effect.AddComponent<ParticlesDestroyer>();
  Handle<GameObject> handle(effect);

  Seconds(3);  // nothing happens before SoftDestroy
  EXPECT_TRUE(handle.Valid());
  destroyer.SoftDestroy();
  Frames(1);
  EXPECT_TRUE(handle.Valid()) << "the cycles under way and their particles run out first";
  // A running cycle lasts at most 0.5 s and its last particles 0.4 s more, so all is over well
  // within 1.5 s. The idle child's loop does not hold the object back.
  Seconds(1.5);
  EXPECT_FALSE(handle.Valid());
}

TEST_F(ParticleEffects, TheListenerHearsEachStopOnce) {
  GameObject& burst = Make("Burst");
  // Five particles at once and no steady rate: the 0.1 s cycle and the 0.2 s lifetimes end well
  // inside the 1 s that follows.
  auto& system = AddSystem(burst, R"({"looping": false, "rate": 0, "burst": 5, "duration": 0.1,
                                      "lifetimeMin": 0.2, "lifetimeMax": 0.2})");
  auto& listener = burst.AddComponent<ParticleSystemStoppedListener>();
  int stops = 0;
  listener.StopAction = [&stops] { ++stops; };
  LogCapture log;
  Seconds(1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(log.Count("Stopped!"), 1);
  // A replay ends in a stop of its own, so the listener must report again, not just the first
  // time.
  system.Play();
  Seconds(1);
  EXPECT_EQ(stops, 2);
  listener.StopAction = nullptr;  // no action: only the log line
  system.Play();
  Seconds(1);
  EXPECT_EQ(log.Count("Stopped!"), 3);
}

}  // namespace
}  // namespace mg::test
