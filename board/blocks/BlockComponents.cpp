/*
 * Ties the type names written in block templates to the C++ classes that carry them out. One call
 * registers the world and physics components first and then the block types, and it has to run
 * before a template using these names is built. A new block component needs its header included
 * here and a line in the function.
 */
#include "board/blocks/BlockComponents.h"

#include "board/blocks/BlockColorByHp.h"
#include "board/blocks/BlockDestroyEffect.h"
#include "board/blocks/BlockInsideElementView.h"
#include "board/blocks/BlockPropertyText.h"
#include "board/blocks/BlockReceiveDamageAnimation.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/BlockViewTexts.h"
#include "board/blocks/CurrencyBlockDestroyEffect.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/KeyBlockView.h"
#include "board/blocks/KeyGlassEffectView.h"
#include "board/blocks/WallHitObjectView.h"
#include "board/blocks/WorldCanvasText.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/physics/Collider.h"
#include "platform/world/WorldComponents.h"

namespace mg {

void RegisterBlockComponents() {
  RegisterWorldComponents();
  RegisterPhysicsComponents();
  // The string is what templates refer to, so a class can be renamed freely but changing its
  // string breaks the templates that use it.
  ComponentRegistry::Register<HitObjectView>("HitObjectView");
  ComponentRegistry::Register<WallHitObjectView>("WallHitObjectView");
  ComponentRegistry::Register<BlockBaseView>("BlockBaseView");
  ComponentRegistry::Register<BlockView>("BlockView");
  ComponentRegistry::Register<CurrencyBlockView>("CurrencyBlockView");
  ComponentRegistry::Register<KeyBlockView>("KeyBlockView");
  // The base can be named by a template too; its PlayEffect is empty, so such a block shows
  // nothing and is not removed by its effect.
  ComponentRegistry::Register<BlockDestroyEffectBase>("BlockDestroyEffectBase");
  ComponentRegistry::Register<BlockDestroyEffect>("BlockDestroyEffect");
  ComponentRegistry::Register<CurrencyBlockDestroyEffect>("CurrencyBlockDestroyEffect");
  ComponentRegistry::Register<BlockReceiveDamageAnimation>("BlockReceiveDamageAnimation");
  ComponentRegistry::Register<BlockViewTexts>("BlockViewTexts");
  ComponentRegistry::Register<KeyGlassEffectView>("KeyGlassEffectView");
  ComponentRegistry::Register<BlockInsideElementView>("BlockInsideElementView");
  ComponentRegistry::Register<WorldCanvasText>("WorldCanvasText");
  ComponentRegistry::Register<BlockPropertyText>("BlockPropertyText");
  ComponentRegistry::Register<BlockColorByHp>("BlockColorByHp");
}

}  // namespace mg
