#include "board/blocks/PackagedBlocks.h"

#include <memory>
#include <string>

#include "board/blocks/BlockColorByHp.h"
#include "board/blocks/BlockDestroyEffect.h"
#include "board/blocks/BlockPropertyText.h"
#include "board/blocks/BlockView.h"
#include "board/blocks/CurrencyBlockDestroyEffect.h"
#include "board/blocks/CurrencyBlockView.h"
#include "board/blocks/EnemyFactory.h"
#include "board/blocks/KeyBlockView.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/physics/BoxCollider.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/WorldText.h"

namespace mg {

namespace {

MeshRenderer& AddCube(SceneManager& scenes, GameObject& root, Color color) {
  GameObject& cube = scenes.CreateGameObject("Cube", &root.transform());
  cube.transform().SetLocalScale(glm::vec3(0.92f));
  MeshRenderer& renderer = cube.AddComponent<MeshRenderer>();
  renderer.SetMesh(MeshKind::Cube);
  auto material = std::make_shared<Material>("PackagedBlock");
  material->SetBaseColor(color);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

void AddHpLabel(SceneManager& scenes, GameObject& root) {
  GameObject& label = scenes.CreateGameObject("Hp", &root.transform());
  label.transform().SetLocalPosition({0, 0.47f, 0});
  label.transform().SetLocalEulerAngles({90, 0, 0});
  WorldText& text = label.AddComponent<WorldText>();
  text.SetFontSize(0.42f);
  label.AddComponent<BlockPropertyText>();
}

BlockType TypeOf(std::string_view path) {
  if (path == EnemyFactory::BOSS_PREFAB_PATH) return BlockType::Boss;
  if (path == EnemyFactory::MEGA_BOSS_PREFAB_PATH) return BlockType::MegaBoss;
  return BlockType::Attacker;
}

}  // namespace

GameObject& MakePackagedBlock(SceneManager& scenes, std::string_view path) {
  GameObject& root = scenes.CreateGameObject(std::string(path) + " (packaged)");
  root.AddComponent<BoxCollider>();
  if (path == EnemyFactory::CURRENCY_PREFAB_PATH) {
    auto& view = root.AddComponent<CurrencyBlockView>();
    view.cubeRenderer = Handle<MeshRenderer>(AddCube(scenes, root, Color::FromBytes(0x7F, 0xD8, 0xF0)));
    auto& effect = root.AddComponent<CurrencyBlockDestroyEffect>();
    effect.totalDelay = 0.3f;
    view.currencyDestroyEffect = Handle<CurrencyBlockDestroyEffect>(effect);
  } else if (path == EnemyFactory::KEY_PREFAB_PATH) {
    auto& view = root.AddComponent<KeyBlockView>();
    view.cubeRenderer = Handle<MeshRenderer>(AddCube(scenes, root, Color::FromBytes(0xF2, 0xC1, 0x4E)));
    view.destroyEffect = Handle<BlockDestroyEffect>(root.AddComponent<BlockDestroyEffect>());
  } else {
    auto& view = root.AddComponent<BlockView>();
    view.Type = TypeOf(path);
    MeshRenderer& cube = AddCube(scenes, root, colors::White);
    view.cubeRenderer = Handle<MeshRenderer>(cube);
    auto& colour = cube.gameObject().AddComponent<BlockColorByHp>();
    colour.boss = view.Type != BlockType::Attacker;
    view.destroyEffect = Handle<BlockDestroyEffect>(root.AddComponent<BlockDestroyEffect>());
    AddHpLabel(scenes, root);
  }
  return root;
}

}  // namespace mg
