/*
 * Checks what the block factory hands out, both with all templates present and with one missing.
 * Injection is the step that loads the templates, so the second test swaps the resources first and
 * injects a new factory afterwards. Blocks whose template did not load must still be made and must
 * still take damage.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "BlockTestSupport.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/KeyBlockView.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"

namespace mg::test {
namespace {

class BlockFactory : public BlockFixture {};

TEST_F(BlockFactory, MakesEachKindFromItsTemplateWithItsValues) {
  for (std::string_view path : {EnemyFactory::ENEMY_PREFAB_PATH, EnemyFactory::CURRENCY_PREFAB_PATH,
                                EnemyFactory::KEY_PREFAB_PATH, EnemyFactory::BOSS_PREFAB_PATH,
                                EnemyFactory::MEGA_BOSS_PREFAB_PATH}) {
    EXPECT_TRUE(factory.HasTemplate(path)) << path;
  }
  struct Kind {
    Handle<BlockView> block;
    BlockType type;
  };
  // The three kinds use hit points in the same ratio of 7 to 9, so one formula serves them all. It
  // multiplies first to stay exact in whole numbers: 70 * 9 / 7 = 90.
  for (const Kind& kind : {Kind{factory.LoadBlock(7, 9, {1, 6}), BlockType::Attacker},
                           Kind{factory.LoadBoss(70, 90, {1, 6}), BlockType::Boss},
                           Kind{factory.LoadMegaBoss(700, 900, {1, 6}), BlockType::MegaBoss}}) {
    ASSERT_TRUE(kind.block);
    EXPECT_EQ(kind.block->Type, kind.type) << "each template carries its kind, for sorting saved fields";
    EXPECT_EQ(kind.block->StartHP(), kind.block->Hp() * 9 / 7);
    EXPECT_EQ(kind.block->CellPosition, glm::ivec2(1, 6));
    EXPECT_EQ(kind.block->Currency(), 0);
    EXPECT_FALSE(kind.block->gameObject().Parent()) << "made with no parent";
    EXPECT_TRUE(kind.block->texts && kind.block->destroyEffect && kind.block->cubeRenderer && kind.block->damageAnimation);
  }
  auto gem = factory.LoadCurrencyBlock(1, {5, 6});
  EXPECT_EQ(gem->Currency(), 1);
  // The gem and the key must hold the very objects the fixture bound, so the addresses are
  // compared.
  EXPECT_EQ(gem->Rewarder(), &rewarder);
  EXPECT_EQ(gem->StarsMultiplier(), &stars);
  EXPECT_EQ(gem->CellPosition, glm::ivec2(5, 6));
  auto key = factory.LoadKeyBlock({6, 6});
  EXPECT_EQ(key->DefenderSpawner(), &slot);
  EXPECT_EQ(key->CellPosition, glm::ivec2(6, 6));
  EXPECT_TRUE(key->key && key->keyRenderer && key->glassEffect);
}

TEST_F(BlockFactory, AMissingTemplateIsLoggedAndStopsTheLaterOnesButPlainBlocksStandIn) {
  // The packaged block templates and their materials, without the key block.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("mg-blocks-missing-key-" + std::to_string(::getpid()));
  // Process ids can be reused, so a folder left by an earlier run is cleared before the copy.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  for (const char* folder : {"Blocks", "Materials"}) {
    std::filesystem::copy(resources.Root() / folder, root / folder, std::filesystem::copy_options::recursive);
  }
  std::filesystem::remove(root / "Blocks" / "Key.json");
  Resources edited(root);
  // This must come before the injection below, which looks up the templates in the resources
  // provided at that time.
  manager.ProvideService(edited);

  // The capture starts before the injection because the missing template is logged there, not when
  // a block is made.
  LogCapture log;
  EnemyFactory broken;
  injector.Inject(broken);
  EXPECT_EQ(log.Count("nothing at Blocks/Key"), 1);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << "the later templates are not tried";
  EXPECT_TRUE(broken.HasTemplate(EnemyFactory::ENEMY_PREFAB_PATH));
  EXPECT_TRUE(broken.HasTemplate(EnemyFactory::CURRENCY_PREFAB_PATH));
  EXPECT_FALSE(broken.HasTemplate(EnemyFactory::KEY_PREFAB_PATH));
  EXPECT_FALSE(broken.HasTemplate(EnemyFactory::BOSS_PREFAB_PATH));
  EXPECT_FALSE(broken.HasTemplate(EnemyFactory::MEGA_BOSS_PREFAB_PATH));

  // Neither kind has a template here: the key's file is gone, and the boss comes after it in the
  // loading order.
  auto key = broken.LoadKeyBlock({2, 6});
  auto boss = broken.LoadBoss(30, 30, {3, 6});
  ASSERT_TRUE(key) << "the wave still gets a key block";
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->Type, BlockType::Boss);
  EXPECT_EQ(boss->Hp(), 30);
  EXPECT_EQ(boss->ReceiveDamage(30), DamageReceivedData(30, 0, 0)) << "and it plays by the same rules";
  // The two kinds report differently: the boss returned its 30 points in the first value, while
  // the key returns 1 in the second.
  EXPECT_EQ(key->ReceiveDamage(1), DamageReceivedData(0, 1, 0));
  Run(2);
  // The handle turns false once its object is destroyed, which the 120 updates above leave time
  // for.
  EXPECT_FALSE(boss) << "a destroyed stand-in goes too";

  // The packaged resources go back in before the temporary folder is deleted.
  manager.ProvideService(resources);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mg::test
