#include "platform/scene/ComponentFields.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Ease.h"

namespace mg::test {
namespace {

// A component with a field of each kind templates hold, references included.
class Rig : public Component {
 public:
  float speed = 1;
  glm::vec3 offset{0};
  Color tint = colors::White;
  Ease ease = Ease::Linear;
  LayerMask mask{1};
  Handle<GameObject> target;
  Handle<Rig> partner;
  std::vector<Handle<GameObject>> group;

  static auto Describe() {
    return mg::Fields(mg::Field("speed", &Rig::speed), mg::Field("offset", &Rig::offset), mg::Field("tint", &Rig::tint),
                      mg::Field("ease", &Rig::ease), mg::Field("mask", &Rig::mask), mg::Field("target", &Rig::target),
                      mg::Field("partner", &Rig::partner), mg::Field("group", &Rig::group));
  }
  void ReadFields(const nlohmann::json& fields) override { ReadComponentFields(fields, *this); }
  void WriteFields(nlohmann::json& fields) const override { WriteComponentFields(*this, fields); }
};

// Root
//   Arm            (the Rig read below)
//     Hand
//   Other          (carries a Rig on its child Deep)
//     Deep
class ComponentFields : public ::testing::Test {
 protected:
  ComponentFields()
      : scene(manager.CreateScene("Test")),
        root(manager.CreateGameObject("Root")),
        arm(manager.CreateGameObject("Arm", &root.transform())),
        hand(manager.CreateGameObject("Hand", &arm.transform())),
        other(manager.CreateGameObject("Other", &root.transform())),
        deep(manager.CreateGameObject("Deep", &other.transform())),
        rig(arm.AddComponent<Rig>()),
        deepRig(deep.AddComponent<Rig>()) {
    Layers::Reset();
  }

  SceneManager manager;
  Scene& scene;
  GameObject& root;
  GameObject& arm;
  GameObject& hand;
  GameObject& other;
  GameObject& deep;
  Rig& rig;
  Rig& deepRig;
};

TEST_F(ComponentFields, ValuesAndReferencesByPathRead) {
  rig.ReadFields(nlohmann::json::parse(R"({
      "speed": 2.5, "offset": [1, 2, 3], "tint": "#FF000080", "ease": "OutBack", "mask": ["Default", "UI"],
      "target": "Hand", "partner": "../Other", "group": [".", "..", "../Other/Deep"]})"));
  EXPECT_FLOAT_EQ(rig.speed, 2.5f);
  EXPECT_EQ(rig.offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(rig.tint, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(rig.ease, Ease::OutBack);
  EXPECT_EQ(rig.mask.bits, (1u << 0) | (1u << 5));
  EXPECT_EQ(rig.target.Get(), &hand);
  EXPECT_EQ(rig.partner.Get(), &deepRig) << "a component is found on the object or below it";
  ASSERT_EQ(rig.group.size(), 3u);
  EXPECT_EQ(rig.group[0].Get(), &arm);
  EXPECT_EQ(rig.group[1].Get(), &root);
  EXPECT_EQ(rig.group[2].Get(), &deep);

  // A copy writes its references as paths from itself, which read back to the same objects.
  nlohmann::json written;
  rig.WriteFields(written);
  EXPECT_EQ(written["target"], "Hand");
  EXPECT_EQ(written["partner"], "../Other/Deep");
  EXPECT_EQ(written["mask"], nlohmann::json::parse(R"(["Default", "UI"])"));
  // Read from another object, the same paths name what lies at them from there.
  Rig& copy = hand.AddComponent<Rig>();
  nlohmann::json fromHand = written;
  fromHand["target"] = ".";
  fromHand["partner"] = "../../Other/Deep";
  fromHand["group"] = nlohmann::json::array({".."});
  copy.ReadFields(fromHand);
  EXPECT_EQ(copy.target.Get(), &hand);
  EXPECT_EQ(copy.partner.Get(), &deepRig);
  EXPECT_EQ(copy.tint, rig.tint);
  EXPECT_EQ(copy.offset, rig.offset);
}

TEST_F(ComponentFields, BadValuesAreAllNamedAndTheOthersStillRead) {
  struct Case {
    const char* fields;
    std::vector<const char*> named;
  } cases[] = {
      {R"({"speed": "fast", "offset": [1, 2], "ease": 3.5})", {"field 'speed'", "field 'offset'", "field 'ease'"}},
      {R"({"target": "Nowhere", "partner": "Hand"})", {"field 'target': nothing at 'Nowhere'", "field 'partner'"}},
      {R"({"mask": ["Default", "Nope"], "tint": [2, 0, 0]})", {"field 'mask'", "field 'tint'"}},
      {R"({"group": ["Hand", 4]})", {"field 'group[1]'"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    Rig& fresh = arm.AddComponent<Rig>();
    nlohmann::json fields = nlohmann::json::parse(c.fields);
    fields["speed"] = fields.contains("speed") ? fields["speed"] : nlohmann::json(9);
    try {
      fresh.ReadFields(fields);
      ADD_FAILURE() << "read";
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      for (const char* part : c.named) EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    if (!fields["speed"].is_string()) EXPECT_FLOAT_EQ(fresh.speed, 9) << "a good field is read beside a bad one";
    EXPECT_EQ(fresh.offset, glm::vec3(0)) << "a bad value leaves the field";
  }
}

TEST_F(ComponentFields, AnUnknownFieldIsWarnedAboutAndIgnored) {
  LogCapture log;
  rig.ReadFields(nlohmann::json::parse(R"({"sped": 3, "Speed": 4})"));
  EXPECT_FLOAT_EQ(rig.speed, 4) << "names match without regard to case";
  EXPECT_EQ(log.Count("has no field 'sped'"), 1);
  EXPECT_EQ(log.Count("has no field"), 1);
}

}  // namespace
}  // namespace mg::test
