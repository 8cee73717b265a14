#include "board/blocks/EnemyFactory.h"

#include <array>
#include <utility>

#include "board/blocks/BlockColorByHp.h"
#include "board/blocks/BlockPalette.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/ColorSettings.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/IDefenderSpawnProvider.h"
#include "board/blocks/KeyBlockView.h"
#include "board/blocks/PackagedBlocks.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IStarsMultiplier.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Templates.h"

namespace mg {

EnemyFactory::EnemyFactory() = default;
EnemyFactory::~EnemyFactory() = default;

void EnemyFactory::PostConstruct() {
  palette_ = std::make_shared<const BlockPalette>(BlockPalette::FromSettings(Colors->Data));
  const std::array<std::pair<std::string_view, std::optional<std::string>*>, 5> order = {{
      {ENEMY_PREFAB_PATH, &enemyBlockPrefab},
      {CURRENCY_PREFAB_PATH, &currencyBlockPrefab},
      {KEY_PREFAB_PATH, &keyBlockPrefab},
      {BOSS_PREFAB_PATH, &bossBlockPrefab},
      {MEGA_BOSS_PREFAB_PATH, &megaBossPrefab},
  }};
  for (const auto& [path, prefab] : order) {
    bool loaded = false;
    try {
      const Resources& resources = Resources::Of(*Scenes);
      loaded = Templates::Exists(resources, path) && Templates::Load(resources, path) != nullptr;
    } catch (const std::exception& error) {
      LogErrorF("Block template {} does not read: {}", path, error.what());
    }
    if (!loaded) {
      LogError("nothing at " + std::string(path));
      return;
    }
    *prefab = std::string(path);
  }
}

bool EnemyFactory::HasTemplate(std::string_view path) const {
  for (const auto* prefab : {&enemyBlockPrefab, &currencyBlockPrefab, &keyBlockPrefab, &bossBlockPrefab, &megaBossPrefab}) {
    if (prefab->has_value() && **prefab == path) return true;
  }
  return false;
}

GameObject& EnemyFactory::Make(const std::optional<std::string>& prefab, std::string_view path) {
  if (prefab) {
    try {
      return Scenes->Instantiate(*prefab);
    } catch (const std::exception& error) {
      LogErrorF("Block template {} does not build: {}; a plain block stands in", *prefab, error.what());
    }
  }
  return MakePackagedBlock(*Scenes, path);
}

template <typename T>
Handle<T> EnemyFactory::Expect(GameObject& made, std::string_view path) {
  T* view = made.GetComponent<T>();
  if (view == nullptr) {
    LogErrorF("The object made from {} has no {} on its root", path, TypeName<T>());
    Destroy(&made);
    return {};
  }
  return Handle<T>(view);
}

void EnemyFactory::GivePalette(GameObject& made) {
  for (BlockColorByHp* colour : made.GetComponentsInChildren<BlockColorByHp>(true)) colour->SetPalette(palette_);
}

Handle<BlockView> EnemyFactory::LoadHitPointBlock(const std::optional<std::string>& prefab, std::string_view path,
                                                  std::int64_t hp, std::int64_t startHp, glm::ivec2 position) {
  GameObject& made = Make(prefab, path);
  Handle<BlockView> block = Expect<BlockView>(made, path);
  if (!block) return block;
  GivePalette(made);
  block->SetHp(hp);
  block->SetStartHP(startHp);
  block->CellPosition = position;
  return block;
}

Handle<BlockView> EnemyFactory::LoadBlock(std::int64_t hp, std::int64_t startHp, glm::ivec2 position) {
  return LoadHitPointBlock(enemyBlockPrefab, ENEMY_PREFAB_PATH, hp, startHp, position);
}

Handle<BlockView> EnemyFactory::LoadBoss(std::int64_t hp, std::int64_t startHp, glm::ivec2 position) {
  return LoadHitPointBlock(bossBlockPrefab, BOSS_PREFAB_PATH, hp, startHp, position);
}

Handle<BlockView> EnemyFactory::LoadMegaBoss(std::int64_t hp, std::int64_t startHp, glm::ivec2 position) {
  return LoadHitPointBlock(megaBossPrefab, MEGA_BOSS_PREFAB_PATH, hp, startHp, position);
}

Handle<KeyBlockView> EnemyFactory::LoadKeyBlock(glm::ivec2 position) {
  GameObject& made = Make(keyBlockPrefab, KEY_PREFAB_PATH);
  Handle<KeyBlockView> block = Expect<KeyBlockView>(made, KEY_PREFAB_PATH);
  if (!block) return block;
  block->CellPosition = position;
  block->SetDefenderSpawner(DefenderSpawnProvider.Value());
  return block;
}

Handle<CurrencyBlockView> EnemyFactory::LoadCurrencyBlock(int currency, glm::ivec2 position) {
  GameObject& made = Make(currencyBlockPrefab, CURRENCY_PREFAB_PATH);
  Handle<CurrencyBlockView> block = Expect<CurrencyBlockView>(made, CURRENCY_PREFAB_PATH);
  if (!block) return block;
  block->SetCurrency(currency);
  block->SetRewarder(&*Rewarder);
  block->CellPosition = position;
  block->SetStarsMultiplier(&*starsMultiplier);
  return block;
}

}  // namespace mg
