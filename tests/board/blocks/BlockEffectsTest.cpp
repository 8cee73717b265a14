/*
 * Checks what the player sees of a block: its damage number, the glints and spinning element of a
 * gem block, the gem's flight to the counter, and the colours. Most tests load a block, trigger an
 * effect by a hit or a direct call, then run the fixture's time by the effect's own durations and
 * read positions, scales or opacities. Handles to flying or shrinking objects are taken while
 * these exist, since an empty handle later is the sign that the effect has ended. The last test
 * builds palettes from data alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BlockTestSupport.h"
#include "board/blocks/BlockColorByHp.h"
#include "board/blocks/BlockInsideElementView.h"
#include "board/blocks/BlockPalette.h"
#include "board/blocks/BlockReceiveDamageAnimation.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockDestroyEffect.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/KeyGlassEffectView.h"
#include "board/blocks/WorldCanvasText.h"
#include "platform/log/Log.h"
#include "platform/scene/Rotation.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WorldText.h"

namespace mg::test {
namespace {

class BlockEffects : public BlockFixture {
 protected:
  // Gives an empty string once the number has gone. A number on show must carry a WorldCanvasText
  // with its text set.
  static std::string Shown(const BlockReceiveDamageAnimation& animation) {
    if (!animation.DamageDealedText()) return "";
    auto* holder = animation.DamageDealedText()->GetComponent<WorldCanvasText>();
    return holder->text->Text();
  }
};

TEST_F(BlockEffects, TheDamageNumberAddsUpWhileItShowsAndThenStartsAgain) {
  auto block = factory.LoadBlock(1000, 1000, {3, 3});
  block->transform().SetPosition({0, 0.5f, 3});
  auto& animation = *block->damageAnimation;
  block->ReceiveDamage(12);
  ASSERT_TRUE(animation.DamageDealedText());
  // Kept to tell whether later hits reuse this object, and whether it has gone at the end.
  Handle<GameObject> first = animation.DamageDealedText();
  EXPECT_EQ(Shown(animation), "-12");
  EXPECT_NEAR(first->transform().Position().y, 1.5f, 1e-4f) << "a unit above the block";
  EXPECT_EQ(first->transform().LocalScale(), animation.zeroScale) << "it pops up from nothing";
  Run(0.25);
  EXPECT_NEAR(first->transform().LocalScale().x, animation.startingScale, 1e-3f);

  block->ReceiveDamage(8);
  // 12, 8 and 980 add up to 1000, exactly the block's hit points, so this hit also destroys it
  // while the number is still on show.
  block->ReceiveDamage(980);
  EXPECT_EQ(animation.DamageDealedText(), first) << "hits while it shows go into the same number";
  EXPECT_EQ(Shown(animation), "-1k") << "short form of 1000";
  // Three hits have landed, the first included, hence three times the increase.
  EXPECT_FLOAT_EQ(animation.NextScale(), 3 * animation.hitScaleIncrease) << "it grows with each hit";
  EXPECT_TRUE(block->WasDestroyed());

  // From here only the number's handle is read, as the block has been destroyed and its animation
  // can go with it.
  Run(animation.textDisplayDuration + animation.fadeOutDuration);
  EXPECT_FALSE(first) << "it shrinks away and goes";

  auto next = factory.LoadBlock(50, 50, {2, 3});
  next->ReceiveDamage(4);
  EXPECT_EQ(Shown(*next->damageAnimation), "-4") << "each block counts its own hits";
  // Long enough for the number to go; otherwise the 5 would join the 4 and show -9.
  Run(1.2);
  next->ReceiveDamage(5);
  EXPECT_EQ(Shown(*next->damageAnimation), "-5") << "the next hit after the number went starts a new one";
}

TEST_F(BlockEffects, TheGlassRingWrapsAndLightsOneGlint) {
  auto gem = factory.LoadCurrencyBlock(1, {3, 3});
  KeyGlassEffectView& glass = *gem->glassEffect;
  // The checks below use images 0 and 1 separately, so a ring of one would not do.
  ASSERT_GE(glass.images.size(), 2u);
  const int count = int(glass.images.size());
  EXPECT_FLOAT_EQ(glass.images[0]->Opacity(), 0.6f) << "it starts lit at its index";
  EXPECT_FLOAT_EQ(glass.images[1]->Opacity(), 0.0f);

  // The steps run from 0 back to count - 1, then forward to count and count + 1, then back to
  // count. Only going below zero wraps the stored index.
  glass.index = 0;
  glass.MoveNext({0, 0, 1});
  EXPECT_EQ(glass.index, count - 1) << "a step away from the defence wraps to the last image";
  glass.MoveNext({0, 0, -1});
  glass.MoveNext({0, 0, -1});
  EXPECT_EQ(glass.index, count + 1) << "forward it runs on; the ring reads it modulo its size";
  glass.MoveNext({1, 0, 0});
  EXPECT_EQ(glass.index, count) << "a sideways step counts as a step back";

  // With two or more images, count + 1 modulo count is 1, so image 1 is the one that lights. At
  // 0.5 it gets half of the full 0.6 opacity, and image 0 keeps the other half.
  glass.index = count + 1;  // past the ring: read modulo its size
  glass.AnimateFade(0.5f);
  EXPECT_FLOAT_EQ(glass.images[1]->Opacity(), 0.3f);
  EXPECT_FLOAT_EQ(glass.images[0]->Opacity(), 0.3f) << "the others fade by (1 - e)";
  glass.AnimateFade(7);  // clamped to 1
  EXPECT_FLOAT_EQ(glass.images[1]->Opacity(), 0.6f);
  EXPECT_FLOAT_EQ(glass.images[0]->Opacity(), 0.0f);

  // A step towards the defence, passed on by the block, adds one to count + 1.
  gem->PrepareMove({0, 0, -1});
  EXPECT_EQ(glass.index, count + 2) << "the block steps its ring before a roll";
}

TEST_F(BlockEffects, TheInnerElementSpinsAboutWorldUpWhateverTheBlockDoes) {
  auto gem = factory.LoadCurrencyBlock(1, {3, 3});
  auto* inside = gem->GetComponentInChildren<BlockInsideElementView>();
  ASSERT_NE(inside, nullptr);
  gem->transform().SetRotation(AngleAxis(90, {1, 0, 0}));  // rolled onto a side
  // One second at speed 20 takes 350 to 370. The value is stored without wrapping, and 370 degrees
  // is the same turn as the 10 used for the expected rotation.
  inside->rotationValue = 350;
  inside->speed = 20;
  inside->Spin(1);
  EXPECT_FLOAT_EQ(inside->rotationValue, 370);
  // The spin stands on the left, so it is applied about the world's up axis after the start
  // rotation. The block's own 90 degree roll does not appear at all.
  const glm::quat expected = AngleAxis(10, {0, 1, 0}) * QuatFromEuler(inside->startRotation);
  // The turned vectors are compared instead of the quaternions, because a quaternion and its
  // negative describe the same rotation.
  const glm::vec3 axis = inside->transform().Rotation() * glm::vec3(0, 1, 0);
  const glm::vec3 expectedAxis = expected * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::distance(axis, expectedAxis), 0, 1e-4f);
}

TEST_F(BlockEffects, AGemFliesUpThenToTheCounterWhileItsBlockShrinksAway) {
  auto gem = factory.LoadCurrencyBlock(1, {3, 3});
  gem->transform().SetPosition({0, 0.5f, 3});
  CurrencyBlockDestroyEffect& effect = *gem->currencyDestroyEffect;
  // Set before the hit, because the effect takes its count from the block when it starts.
  gem->SetCurrency(3);
  gem->ReceiveDamage(1);
  EXPECT_EQ(effect.count, 3) << "the effect carries the block's gems";
  ASSERT_TRUE(effect.GemCopy());
  Handle<GameObject> flying = effect.GemCopy();
  // The hit has already started the effect, so this second call must not make another copy.
  effect.PlayEffect(true);
  EXPECT_EQ(effect.GemCopy(), flying) << "it starts once";
  Run(effect.flowUpDuration);
  EXPECT_NEAR(flying->transform().Position().y, 0.5f + effect.flowUpHeight, 0.05f);
  const glm::vec3 counter = effect.CounterPoint();
  EXPECT_NEAR(counter.y, 1.0f, 1e-3f) << "on the plane at height 1";
  // The move to the counter begins after the rise, so its duration is run in full less one update,
  // which leaves the gem almost there and not yet removed.
  Run(effect.moveToCounterDuration - 1.0 / 60);
  ASSERT_TRUE(flying);
  EXPECT_LT(glm::distance(flying->transform().Position(), counter), 0.2f);
  EXPECT_NEAR(flying->transform().LocalScale().x, effect.targetScale, 0.02f);
  Run(0.1);
  EXPECT_FALSE(flying);
  Run(effect.totalDelay + effect.moveToCounterDuration);
  EXPECT_FALSE(gem) << "the block goes after it";

  auto flat = factory.LoadCurrencyBlock(1, {1, 1});
  // A zero shift leaves the plane without a normal, so the view ray has nothing to meet and the
  // ray's origin is returned.
  flat->currencyDestroyEffect->verticalShift = 0;
  const Ray ray = camera->ViewportPointToRay(flat->currencyDestroyEffect->targetViewportPosition);
  EXPECT_NEAR(glm::distance(flat->currencyDestroyEffect->CounterPoint(), ray.origin), 0, 1e-4f)
      << "with no plane normal the ray's origin is the target";
}

TEST_F(BlockEffects, BlocksWearTheColourOfTheirHitPointsAndBossesTheBossColour) {
  const BlockPalette palette = BlockPalette::FromSettings(colors.Data);
  auto block = factory.LoadBlock(3, 3, {0, 0});
  auto* colour = block->cubeRenderer->GetComponent<BlockColorByHp>();
  ASSERT_NE(colour, nullptr);
  // Reads the renderer afresh at each call, and compares colours as 8-bit channels so that tiny
  // float differences do not matter.
  const auto shown = [&] { return block->cubeRenderer->Look().color.ToColor32(); };
  EXPECT_EQ(shown(), palette.ForHp(3).ToColor32());
  block->SetHp(700);
  EXPECT_EQ(shown(), palette.ForHp(700).ToColor32()) << "it follows every change";
  // If both hit point values had the same colour, the check above would pass even for a block that
  // never changed it.
  EXPECT_NE(palette.ForHp(3).ToColor32(), palette.ForHp(700).ToColor32());
  block->SetHp(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(shown(), palette.Colors().back().ToColor32()) << "above the last step the last colour";

  auto boss = factory.LoadBoss(3, 3, {1, 0});
  EXPECT_EQ(boss->cubeRenderer->Look().color.ToColor32(), palette.Boss().ToColor32());
}

// A table of n steps makes n + 1 ranges and needs a colour for each, and the steps must strictly
// rise: 10 and 20 need three colours, while 10, 20 and 30 with three are one short.
TEST_F(BlockEffects, AColourTableThatCannotColourEveryRangeIsRefused) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> steps;
    std::size_t colours;
    bool refused;
  };
  for (const Case& c : {Case{"enough colours", {10, 20}, 3, false}, Case{"more colours than needed", {10}, 5, false},
                        Case{"one colour short", {10, 20, 30}, 3, true}, Case{"no colours", {}, 0, true},
                        Case{"steps that do not rise", {10, 10}, 3, true}}) {
    SCOPED_TRACE(c.name);
    ColorSettingsData data;
    data.BlockHpSteps = c.steps;
    for (std::size_t i = 0; i < c.colours; ++i) data.BlockColors.push_back(Color(0.1f * float(i), 0.2f, 0.3f, 1));
    // The capture has to exist before the palette is built, as that is when a refusal is logged.
    LogCapture log;
    const BlockPalette palette = BlockPalette::FromSettings(data);
    EXPECT_EQ(log.CountAt(LogLevel::Error), c.refused ? 1 : 0);
    // A refused table is replaced as a whole by the packaged one, not repaired in part.
    EXPECT_EQ(palette.Steps(), c.refused ? BlockPalette::Packaged().Steps() : c.steps);
    // Spare colours are dropped: one step with five colours keeps two.
    EXPECT_EQ(palette.Colors().size(), palette.Steps().size() + 1);
  }
}

}  // namespace
}  // namespace mg::test
