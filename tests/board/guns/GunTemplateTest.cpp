// The packaged gun, bullet and splat data, and what bad gun data falls back to.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../BoardHostFixture.h"
#include "board/defenders/DefenderModel.h"
#include "board/defenders/DefenderView.h"
#include "board/defenders/DefenderViewConfig.h"
#include "board/guns/BulletView.h"
#include "board/guns/CumulativeBulletView.h"
#include "board/guns/CumulativeGunView.h"
#include "board/guns/ExplodeGunView.h"
#include "board/guns/PaintEffectView.h"
#include "board/guns/SimpleGunView.h"
#include "board/guns/TripleGunView.h"
#include "platform/log/Log.h"
#include "platform/scene/Templates.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/TrailRenderer.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

using Type = DefenderModel::DefenderType;

class GunTemplates : public ::testing::Test {
 protected:
  BoardHostFixture board;
};

// A class derived from Gun also passes, and a null gun gives false.
template <typename Gun>
bool IsFamily(const GunBaseView* gun) {
  return dynamic_cast<const Gun*>(gun) != nullptr;
}

TEST_F(GunTemplates, EveryConfiguredTemplateFiresItsFamilysGunAndOnlyTheLastIsTheHighest) {
  // Reads the packaged configuration itself, so a row added there without a template in each of
  // the four families fails here.
  const DefenderViewConfig config = DefenderViewConfig::LoadDefaults(Resources(MG_RESOURCES_DIR));
  // The top level is the largest Prefab number, wherever its row stands in the list.
  int highest = 0;
  for (const SingleDefenderModel& row : config.Damage.Defenders) highest = std::max(highest, row.Prefab);
  // Starts after the configuration is read, so the count at the end covers the templates and not
  // the loading.
  LogCapture log;
  for (Type type : {Type::Simple, Type::Triple, Type::Cumulative, Type::Explode}) {
    for (const SingleDefenderModel& row : config.Damage.Defenders) {
      const std::string path = "Defenders/" + std::string(DefenderTypeName(type)) + "/Defender_" + std::to_string(row.Prefab);
      SCOPED_TRACE(path);
      GameObject& object = board.host.Scenes().Instantiate(path);
      DefenderView* view = object.GetComponent<DefenderView>();
      ASSERT_NE(view, nullptr);
      ASSERT_EQ(view->guns.size(), 1u);
      const GunBaseView* gun = view->guns.front().Get();
      // The last branch does not test its type, as Explode is the only one left from the loop's
      // list; a type added there needs its own branch.
      const bool family = type == Type::Simple       ? IsFamily<SimpleGunView>(gun)
                          : type == Type::Triple     ? IsFamily<TripleGunView>(gun)
                          : type == Type::Cumulative ? IsFamily<CumulativeGunView>(gun)
                                                     : IsFamily<ExplodeGunView>(gun);
      EXPECT_TRUE(family);
      EXPECT_EQ(view->isMaxLevel, row.Prefab == highest);
      EXPECT_GE(view->price, 1);
      EXPECT_TRUE(view->shadow.Valid());
      EXPECT_TRUE(view->snappingObject.Valid());
      Destroy(&object);
    }
  }
  // One more update follows the last Destroy, so messages logged while the objects go are counted
  // too.
  board.Frame();
  EXPECT_EQ(log.CountAt(LogLevel::Error) + log.CountAt(LogLevel::Warning), 0);
}

TEST_F(GunTemplates, EachFamilysBulletHasWhatItsGunNeeds) {
  struct Case {
    const char* path;
    bool piercing;
  };
  for (const Case& c : {Case{SimpleGunView::kDefaultBullet, false}, Case{TripleGunView::kDefaultBullet, false},
                        Case{CumulativeGunView::kDefaultBullet, true}, Case{ExplodeGunView::kDefaultBullet, false}}) {
    SCOPED_TRACE(c.path);
    GameObject& object = board.host.Scenes().Instantiate(c.path);
    BulletView* bullet = object.GetComponent<BulletView>();
    ASSERT_NE(bullet, nullptr);
    // The equality works both ways: the cumulative bullet must be a CumulativeBulletView and the
    // other three must not be.
    EXPECT_EQ(dynamic_cast<CumulativeBulletView*>(bullet) != nullptr, c.piercing);
    // With the last check of the loop, the speed has to lie above 0 and below 27 units a second
    // (0.9 times 30).
    EXPECT_GT(bullet->Speed(), 0);
    ASSERT_NE(bullet->PaintEffect(), nullptr);
    EXPECT_FALSE(bullet->PaintEffect()->spots.empty());
    EXPECT_NE(object.GetComponentInChildren<MeshRenderer>(true), nullptr);
    if (c.piercing) {
      EXPECT_NE(object.GetComponentInChildren<TrailRenderer>(true), nullptr);
    }
    // A bullet's step at 30 updates a second stays below a block's depth, so none is jumped over.
    EXPECT_LT(bullet->Speed() / 30, 0.9f);
  }
}

TEST_F(GunTemplates, BadGunDataIsRefusedWithAnErrorAndTheDefaultUsed) {
  GameObject& object = board.Make("Gun");
  SimpleGunView& gun = object.AddComponent<SimpleGunView>();
  LogCapture log;
  // Three bad fields, each with one error and its own replacement: one shot for the 0, the default
  // bullet for a path that names no template, and a single colour for the empty list.
  gun.ReadFields(nlohmann::json{
      {"shotsCount", 0}, {"bulletPrefab", "Defenders/Bullets/Nothing"}, {"paintEffectColors", nlohmann::json::array()}});
  EXPECT_EQ(gun.ShotsCount(), 1);
  EXPECT_EQ(gun.bulletPrefab, SimpleGunView::kDefaultBullet);
  EXPECT_EQ(gun.paintEffectColors.size(), 1u);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
  // And the gun still fires its one bullet.
  board.MakeWall(5);
  Task<void> fire = gun.Fire(nullptr, nullptr);
  EXPECT_TRUE(board.RunUntilDone(fire, 2));
}

TEST_F(GunTemplates, ASplatTakesItsShapeShiftColourAndQueueFromInit) {
  GameObject& object = board.Make("Splat");
  MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
  auto shared = std::make_shared<Material>("Splat");
  shared->SetRenderQueue(3001);
  renderer.SetSharedMaterial(shared);
  PaintEffectView& splat = object.AddComponent<PaintEffectView>();
  splat.spots = {"splat", "star"};
  splat.randomOffset = {0.2f, 0.1f};
  splat.center = {0.05f, 0};
  splat.scale = {2, 0.5f};
  splat.color = Color(0.9f, 0.2f, 0.1f, 0.8f);
  // Switched off first, so that the check after Init proves Init turns it on.
  renderer.SetEnabled(false);

  splat.Init(3);
  // material() is the renderer's own copy: the queue, texture and colour set by Init land there,
  // and the shared material keeps its 3001.
  const Material& own = *renderer.material();
  EXPECT_NE(&own, shared.get()) << "the splat must not paint every splat of its template";
  EXPECT_TRUE(renderer.Enabled());
  // Init's argument is added to the shared queue and 200 taken off, here 2804, so a higher
  // argument gives a higher queue.
  EXPECT_EQ(own.RenderQueue(), 3001 + 3 - 200);
  EXPECT_EQ(shared->RenderQueue(), 3001);
  const std::string texture = own.GetTexture(kBaseMap);
  EXPECT_TRUE(texture == "splat" || texture == "star") << texture;
  EXPECT_TRUE(own.GetColor(kBaseColor) == splat.color);
  // The offset is random within randomOffset around center, so x lies between -0.15 and 0.25 and y
  // between -0.1 and 0.1.
  EXPECT_LE(std::abs(splat.selectedOffset.x - 0.05f), 0.2f + 1e-6f);
  EXPECT_LE(std::abs(splat.selectedOffset.y), 0.1f + 1e-6f);
  const glm::vec2 offset = own.GetTextureOffset(kBaseMap);
  // The shift added to the chosen offset matches (scale - 1) / 2: 0.5 for a scale of 2 and -0.25
  // for 0.5.
  EXPECT_NEAR(offset.x, splat.selectedOffset.x + 0.5f, 1e-5);
  EXPECT_NEAR(offset.y, splat.selectedOffset.y - 0.25f, 1e-5);
  const glm::vec2 scale = own.GetTextureScale(kBaseMap);
  // The texture scale is the reciprocal of the splat's: 1 / 2 across and 1 / 0.5 down, so a larger
  // splat repeats its texture less.
  EXPECT_NEAR(scale.x, 0.5f, 1e-6);
  EXPECT_NEAR(scale.y, 2.0f, 1e-6);
}

TEST_F(GunTemplates, ABulletIsColouredThroughItsPropertyBlockNotItsMaterial) {
  GameObject& object = board.host.Scenes().Instantiate(SimpleGunView::kDefaultBullet);
  BulletView* bullet = object.GetComponent<BulletView>();
  ASSERT_NE(bullet, nullptr);
  MeshRenderer* renderer = object.GetComponentInChildren<MeshRenderer>(true);
  // Read through sharedMaterial(), since material() can give the renderer its own copy and
  // HasOwnMaterial below must stay false.
  const Color before = renderer->sharedMaterial()->BaseColor();
  // The colour goes into this renderer's property block, so bullets can share one material and
  // still differ in colour.
  bullet->SetColor(colors::Green);
  MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  ASSERT_TRUE(block.GetColor(kBaseColor).has_value());
  EXPECT_TRUE(*block.GetColor(kBaseColor) == colors::Green);
  EXPECT_FALSE(renderer->HasOwnMaterial());
  EXPECT_TRUE(renderer->sharedMaterial()->BaseColor() == before);
}

}  // namespace
}  // namespace mg::test
