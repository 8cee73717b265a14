#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/Templates.h"
#include "SceneTestSupport.h"

namespace mg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string>* g_awakened = nullptr;

class TestLabel : public Component {
 public:
  std::string text;
  Transform* target = nullptr;
  std::string textAtAwake;

  void ReadFields(const nlohmann::json& fields) override {
    text = fields.value("text", std::string());
    if (fields.contains("target")) target = transform().Find(fields["target"].get<std::string>());
  }
  void WriteFields(nlohmann::json& fields) const override { fields["text"] = text; }

 protected:
  void Awake() override {
    textAtAwake = text;
    if (g_awakened != nullptr) g_awakened->push_back(text);
  }
};

class Templating : public ::testing::Test {
 protected:
  Templating() {
    ComponentRegistry::Register<TestLabel>("TestLabel");
    manager.ProvideService(resources);
    g_awakened = &awakened;
  }
  ~Templating() override { g_awakened = nullptr; }
  std::vector<std::string> awakened;
  Resources resources{MG_TEST_DATA_DIR "/scene"};  // before the manager, which serves it
  SceneManager manager;
  Scene& scene = manager.CreateScene("Test");

 private:
};

TEST_F(Templating, BuildsTheTreeWithFieldsBeforeAwake) {
  GameObject& holder = manager.CreateGameObject("Holder");
  holder.transform().SetPosition({10, 0, 0});
  GameObject& panel = manager.Instantiate("UI/Panel", &holder.transform());

  EXPECT_EQ(panel.Name(), "Panel");
  EXPECT_EQ(panel.transform().Parent(), &holder.transform());
  EXPECT_EQ(panel.Layer(), Layers::NameToLayer("UI"));
  EXPECT_EQ(panel.transform().LocalPosition(), glm::vec3(1, 2, 0));  // local placement kept under a parent
  EXPECT_NEAR(panel.transform().Position().x, 11.0f, 1e-5f);
  EXPECT_NEAR(panel.transform().LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(panel.transform().LocalScale(), glm::vec3(2));
  ASSERT_EQ(panel.transform().ChildCount(), 2);
  EXPECT_EQ(panel.transform().GetChild(0).gameObject().Name(), "Body");

  auto* label = panel.GetComponent<TestLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textAtAwake, "Hello");
  EXPECT_EQ(label->target, panel.transform().Find("Body/Title"));  // references resolve inside the tree
  ASSERT_NE(label->target, nullptr);
  EXPECT_EQ(label->target->gameObject().GetComponent<TestLabel>()->textAtAwake, "Title");

  // The inactive child waits; its component, disabled in the template, wakes but stays off.
  EXPECT_THAT(awakened, ElementsAre("Hello", "Title"));
  GameObject& hidden = panel.transform().Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden.ActiveSelf());
  hidden.SetActive(true);
  EXPECT_THAT(awakened, ElementsAre("Hello", "Title", "Secret"));
  EXPECT_FALSE(hidden.GetComponent<TestLabel>()->Enabled());
}

TEST_F(Templating, UnderAnInactiveParentNothingWakesUntilActivated) {
  GameObject& shelf = manager.CreateGameObject("Shelf");
  shelf.SetActive(false);
  GameObject& button = Instantiate("UI/Button", shelf.transform());
  EXPECT_THAT(awakened, IsEmpty());
  EXPECT_FALSE(button.ActiveInHierarchy());
  shelf.SetActive(true);
  EXPECT_THAT(awakened, ElementsAre("Press"));
}

TEST_F(Templating, WithoutAParentTheRootJoinsTheActiveSceneAtAWorldPose) {
  GameObject& button = manager.Instantiate("UI/Button", glm::vec3(3, 4, 5), QuatFromEuler({0, 0, 90}));
  EXPECT_EQ(&button.GetScene(), &scene);
  EXPECT_EQ(button.transform().Position(), glm::vec3(3, 4, 5));
  EXPECT_NEAR(button.transform().EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Templating, NestedTemplatesTakeOverridesAndExtraParts) {
  GameObject& dialog = manager.Instantiate("UI/Dialog");
  Transform* ok = dialog.transform().Find("Ok");
  Transform* cancel = dialog.transform().Find("Cancel");
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(ok->LocalPosition(), glm::vec3(0, -1, 0));
  EXPECT_EQ(ok->gameObject().Layer(), Layers::NameToLayer("UI"));
  EXPECT_EQ(ok->gameObject().GetComponents<TestLabel>().size(), 2u);
  EXPECT_FALSE(cancel->gameObject().ActiveSelf());
  EXPECT_THAT(awakened, ElementsAre("Press", "Extra"));
}

TEST_F(Templating, BrokenTemplatesFailWithAClearMessageAndLeaveNothingBehind) {
  struct Case {
    const char* path;
    const char* message;
  };
  const Case cases[] = {
      {"UI/Missing", "Template 'UI/Missing' not found"},
      {"Bad/UnknownType", "unknown component type 'NoSuchComponent' on 'Root/Child'"},
      {"Bad/UnknownLayer", "unknown layer 'Nowhere'"},
      {"Bad/Loop", "includes itself"},
      {"Bad/RejectsFields", "component 'TestLabel' on 'Root/Child' rejected its fields"},
      {"Bad/NotJson", "Template 'Bad/NotJson' is not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      manager.Instantiate(c.path);
      ADD_FAILURE() << "no exception";
    } catch (const TemplateError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message));
      if (std::string(c.path).rfind("Bad/", 0) == 0 && std::string(c.path) != "Bad/NotJson") {
        EXPECT_THAT(error.what(), HasSubstr(c.path));
      }
    }
    EXPECT_EQ(scene.RootCount(), 0);
    EXPECT_THAT(awakened, IsEmpty());
  }
}

TEST_F(Templating, TemplatesAreReadOnceUntilTheCacheIsCleared) {
  const auto folder = std::filesystem::temp_directory_path() / ("mg-templates-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Resources edited(folder);
  manager.ProvideService(edited);
  auto write = [&](const char* name) {
    std::ofstream(folder / "Thing.json") << nlohmann::json{{"name", name}}.dump();
  };
  write("First");
  EXPECT_EQ(manager.Instantiate("Thing").Name(), "First");
  write("Second");
  EXPECT_EQ(manager.Instantiate("Thing").Name(), "First");
  Templates::ClearCache();
  EXPECT_EQ(manager.Instantiate("Thing").Name(), "Second");

  // Another folder with the same path is its own template: the cache is per folder.
  const auto other = folder / "other";
  std::filesystem::create_directories(other);
  std::ofstream(other / "Thing.json") << nlohmann::json{{"name", "Elsewhere"}}.dump();
  Resources otherResources(other);
  manager.ProvideService(otherResources);
  EXPECT_EQ(manager.Instantiate("Thing").Name(), "Elsewhere");
  manager.ProvideService(edited);
  EXPECT_EQ(manager.Instantiate("Thing").Name(), "Second");
  manager.ProvideService(resources);
  std::filesystem::remove_all(folder);
}

TEST_F(Templating, CopyingAnObjectCarriesItsTreeAndWrittenFields) {
  GameObject& panel = manager.Instantiate("UI/Panel");
  panel.GetComponent<TestLabel>()->text = "Changed";
  awakened.clear();
  GameObject& copy = manager.Instantiate(panel);
  EXPECT_NE(&copy, &panel);
  EXPECT_EQ(copy.GetComponent<TestLabel>()->textAtAwake, "Changed");
  EXPECT_EQ(copy.transform().LocalPosition(), panel.transform().LocalPosition());
  ASSERT_NE(copy.transform().Find("Hidden"), nullptr);
  EXPECT_FALSE(copy.transform().Find("Hidden")->gameObject().ActiveSelf());
  EXPECT_THAT(awakened, ElementsAre("Changed", "Title"));

  struct Unregistered : Component {};
  GameObject& plain = manager.CreateGameObject("Plain");
  plain.AddComponent<Unregistered>();
  EXPECT_THROW(manager.Instantiate(plain), TemplateError);
}

TEST_F(Templating, ComponentsCanBeAddedByRegisteredName) {
  GameObject& object = manager.CreateGameObject("Object");
  Component& added = object.AddComponent("TestLabel");
  EXPECT_NE(dynamic_cast<TestLabel*>(&added), nullptr);
  EXPECT_EQ(ComponentRegistry::NameOf(added), "TestLabel");
  EXPECT_THROW(object.AddComponent("Nope"), std::invalid_argument);
  struct Other : Component {};
  EXPECT_THROW(ComponentRegistry::Register<Other>("TestLabel"), std::logic_error);
}

}  // namespace
}  // namespace mg::test
