/*
 * Checks how world components come into being from templates and from copies of live objects.
 * Templates are loaded by path from the fixture's test data, so the expected names, colours and
 * counts must be kept in step with those files. The tests cover reading fields, copying component
 * state, and rejecting bad values without leaving drawables behind. Sharing of materials is
 * checked by comparing pointers, and their contents by comparing values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/world/Animator.h"
#include "platform/world/Material.h"
#include "platform/world/ParticleSystemComponent.h"
#include "platform/world/TrailRenderer.h"
#include "platform/world/WorldLight.h"
#include "platform/world/WorldText.h"

namespace mg::test {
namespace {

using ::testing::HasSubstr;

class WorldTemplates : public WorldFixture {};

// Looks up a slash-separated path below root. The result is null both when the path is not found
// and when the object there has no MeshRenderer, so callers must check it before use.
MeshRenderer* MeshOf(GameObject& root, const char* path) {
  Transform* found = root.transform().Find(path);
  return found ? found->gameObject().GetComponent<MeshRenderer>() : nullptr;
}

TEST_F(WorldTemplates, TheSampleBoardReadsItsFields) {
  GameObject& board = manager.Instantiate("Board/Sample");
  CameraComponent* camera = CameraComponent::Main(manager);
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 42);
  EXPECT_EQ(camera->backgroundColor, Color::FromRgba(0xA9CBEAFF));
  EXPECT_NE(board.GetComponentInChildren<WorldLight>(), nullptr);

  MeshRenderer* cellA = MeshOf(board, "Cells/Cell_0_0");
  MeshRenderer* cellB = MeshOf(board, "Cells/Cell_6_6");
  ASSERT_TRUE(cellA && cellB);
  EXPECT_EQ(cellA->Mesh(), MeshKind::Plane);
  EXPECT_EQ(cellA->SortingOrder(), -2);
  // The same pointer means one material instance, so an edit to it would show on both cells.
  EXPECT_EQ(cellA->sharedMaterial(), cellB->sharedMaterial()) << "a material path is shared";
  MeshRenderer* blockA = MeshOf(board, "Block_1_2");
  MeshRenderer* blockB = MeshOf(board, "Block_3_4");
  ASSERT_TRUE(blockA && blockB);
  EXPECT_NE(blockA->sharedMaterial(), blockB->sharedMaterial()) << "an inline material is the renderer's";
  EXPECT_EQ(blockA->sharedMaterial()->BaseColor(), Color::FromRgba(0xFF8A80FF));

  WorldText* hp = board.transform().Find("Block_2_6/HpTop")->gameObject().GetComponent<WorldText>();
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->Text(), "150");
  EXPECT_FLOAT_EQ(hp->FontSize(), 0.42f);
  EXPECT_EQ(hp->Font(), WorldFont::Bold);

  // 49 cells, 7 danger cells, 21 slots, the spawn slot, the base, splat and markers, 8 blocks with
  // a shadow and two labels each, a gem, 3 turrets of 5 parts, 4 bullets with trails and a burst.
  EXPECT_EQ(world.Drawables().size(), size_t(49 + 7 + 21 + 1 + 1 + 3 + 8 * 4 + 1 + 3 * 5 + 4 * 2 + 1));
}

TEST_F(WorldTemplates, ACopyOfAnObjectCarriesItsWorldComponents) {
  GameObject& original = manager.CreateGameObject("Original");
  MeshRenderer& mesh = original.AddComponent<MeshRenderer>();
  // Naming a material by its path gives the renderer the shared one, which the copy is later
  // expected to point to as well.
  mesh.SetMaterialJson("Materials/Gem");
  mesh.SetMesh(MeshKind::Gem);
  mesh.SetSortingOrder(3);
  GameObject& child = manager.CreateGameObject("Child", &original.transform());
  MeshRenderer& inlineMesh = child.AddComponent<MeshRenderer>();
  inlineMesh.SetMesh(MeshKind::Ring);
  inlineMesh.SetInnerRadius(0.3f);
  // Editing through material() gives the child a material of its own, the case in which the copy
  // must receive a separate instance with the same colour.
  inlineMesh.material()->SetBaseColor(Color::FromRgba(0x11223344));
  WorldText& text = child.AddComponent<WorldText>();
  text.SetText("-12");
  text.SetFacing(TextFacing::Camera);
  TrailRenderer& trail = child.AddComponent<TrailRenderer>();
  trail.time = 0.7f;
  trail.blend = BlendMode::Additive;
  ParticleSystemComponent& particles = child.AddComponent<ParticleSystemComponent>();
  particles.burst = 9;
  particles.stopAction = ParticleStopAction::Disable;
  Animator& animator = child.AddComponent<Animator>();
  animator.parameters.push_back({"danger", AnimatorParameterType::Bool, false});
  // An empty state is appended first and then filled in through back().
  animator.states.push_back({});
  animator.states.back().name = "Pulse";
  animator.states.back().values["alpha"] = 0.5f;

  GameObject& copy = manager.Instantiate(original);
  MeshRenderer* copiedMesh = copy.GetComponent<MeshRenderer>();
  ASSERT_NE(copiedMesh, nullptr);
  EXPECT_EQ(copiedMesh->Mesh(), MeshKind::Gem);
  EXPECT_EQ(copiedMesh->SortingOrder(), 3);
  EXPECT_EQ(copiedMesh->sharedMaterial(), mesh.sharedMaterial()) << "the same shared material";
  GameObject& copiedChild = copy.transform().GetChild(0).gameObject();
  MeshRenderer* ring = copiedChild.GetComponent<MeshRenderer>();
  ASSERT_NE(ring, nullptr);
  EXPECT_FLOAT_EQ(ring->InnerRadius(), 0.3f);
  EXPECT_NE(ring->sharedMaterial(), inlineMesh.sharedMaterial()) << "an own material is copied, not shared";
  // A different instance with an equal colour shows that the material was duplicated and not
  // replaced by a default one.
  EXPECT_EQ(ring->sharedMaterial()->BaseColor(), Color::FromRgba(0x11223344));
  EXPECT_EQ(copiedChild.GetComponent<WorldText>()->Text(), "-12");
  EXPECT_EQ(copiedChild.GetComponent<WorldText>()->Facing(), TextFacing::Camera);
  EXPECT_FLOAT_EQ(copiedChild.GetComponent<TrailRenderer>()->time, 0.7f);
  EXPECT_EQ(copiedChild.GetComponent<TrailRenderer>()->blend, BlendMode::Additive);
  EXPECT_EQ(copiedChild.GetComponent<ParticleSystemComponent>()->burst, 9);
  EXPECT_EQ(copiedChild.GetComponent<ParticleSystemComponent>()->stopAction, ParticleStopAction::Disable);
  // Must hold before states[0] is read, so a wrong size ends the test here.
  ASSERT_EQ(copiedChild.GetComponent<Animator>()->states.size(), 1u);
  EXPECT_FLOAT_EQ(copiedChild.GetComponent<Animator>()->states[0].values.at("alpha"), 0.5f);
  EXPECT_TRUE(copiedChild.GetComponent<Animator>()->HasParameter("danger"));
}

TEST_F(WorldTemplates, BadValuesFailTheTemplateNamingTheField) {
  struct Case {
    const char* path;
    // Text that the error message has to contain: the field's name, or for the missing material
    // the path that could not be found.
    const char* names;
  } cases[] = {{"Bad/UnknownMesh", "mesh"}, {"Bad/MissingMaterial", "Materials/Nowhere"}, {"Bad/BadColour", "color"}};
  for (const Case& c : cases) {
    try {
      manager.Instantiate(c.path);
      // Reached when Instantiate returns instead of throwing. ADD_FAILURE records the failure
      // without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.path << " built";
    } catch (const TemplateError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.names)) << c.path;
    }
  }
  EXPECT_TRUE(world.Drawables().empty()) << "a failed template leaves nothing behind";
  GameObject& odd = manager.Instantiate("Bad/UnknownField");
  EXPECT_FLOAT_EQ(odd.GetComponent<TrailRenderer>()->time, 0.4f) << "an unknown field is only warned about";
}

}  // namespace
}  // namespace mg::test
