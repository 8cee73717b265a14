#pragma once
// Makes the enemy blocks from their templates under "Blocks/", for the spawn command, the
// saved field and the boss fight's gem reward. The templates are loaded once, in a fixed
// order; a missing one is logged ("nothing at Blocks/Key") and ends the loading, and every
// kind left without its template is made as a plain packaged block instead, so a bad
// install still plays.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "board/blocks/ColorSettings.h"
#include "board/blocks/IDefenderSpawnProvider.h"
#include "core/contracts/IRewarder.h"
#include "core/contracts/IStarsMultiplier.h"
#include "platform/di/Inject.h"
#include "platform/di/LazyInject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneManager.h"

namespace mg {

class BlockPalette;
class BlockView;
class CurrencyBlockView;
class KeyBlockView;

class EnemyFactory {
  Inject<SceneManager> Scenes;
  Inject<IStarsMultiplier> starsMultiplier;
  Inject<IRewarder> Rewarder;
  // The spawn slot belongs to the board, made after the factory.
  LazyInject<IDefenderSpawnProvider> DefenderSpawnProvider;
  Inject<ColorSettings> Colors;
  MG_INJECT(Scenes, starsMultiplier, Rewarder, DefenderSpawnProvider, Colors)

 public:
  static constexpr std::string_view ENEMY_PREFAB_PATH = "Blocks/Block";
  static constexpr std::string_view CURRENCY_PREFAB_PATH = "Blocks/Currency";
  static constexpr std::string_view KEY_PREFAB_PATH = "Blocks/Key";
  static constexpr std::string_view BOSS_PREFAB_PATH = "Blocks/Boss";
  static constexpr std::string_view MEGA_BOSS_PREFAB_PATH = "Blocks/MegaBoss";

  EnemyFactory();
  ~EnemyFactory();

  /// Loads the templates (after injection).
  void PostConstruct();

  /// A plain block, a boss, a mega boss: Hp = hp, StartHP = startHp, CellPosition = position.
  Handle<BlockView> LoadBlock(std::int64_t hp, std::int64_t startHp, glm::ivec2 position);
  Handle<BlockView> LoadBoss(std::int64_t hp, std::int64_t startHp, glm::ivec2 position);
  Handle<BlockView> LoadMegaBoss(std::int64_t hp, std::int64_t startHp, glm::ivec2 position);
  /// A key block flying its key to the spawn slot.
  Handle<KeyBlockView> LoadKeyBlock(glm::ivec2 position);
  /// A gem block carrying `currency` gems, paid through the rewarder.
  Handle<CurrencyBlockView> LoadCurrencyBlock(int currency, glm::ivec2 position);

  /// Whether the template of that path was loaded.
  bool HasTemplate(std::string_view path) const;

 private:
  /// A new object from the kind's template, or the packaged stand-in when it has none.
  GameObject& Make(const std::optional<std::string>& prefab, std::string_view path);
  template <typename T>
  Handle<T> Expect(GameObject& made, std::string_view path);
  Handle<BlockView> LoadHitPointBlock(const std::optional<std::string>& prefab, std::string_view path,
                                      std::int64_t hp, std::int64_t startHp, glm::ivec2 position);
  void GivePalette(GameObject& made);

  std::optional<std::string> enemyBlockPrefab;
  std::optional<std::string> currencyBlockPrefab;
  std::optional<std::string> keyBlockPrefab;
  std::optional<std::string> bossBlockPrefab;
  std::optional<std::string> megaBossPrefab;
  std::shared_ptr<const BlockPalette> palette_;
};

}  // namespace mg
