#include "core/kits/resources/LocalAssetLoader.h"

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Templates.h"

namespace mg {

std::shared_ptr<const SpriteAsset> LocalAssetLoader::LoadSprite(const std::string& path) {
  if (!Resources::Resolve(path)) return nullptr;
  return std::make_shared<const SpriteAsset>(SpriteAsset{path});
}

std::shared_ptr<const TemplateAsset> LocalAssetLoader::LoadTemplate(const std::string& path) {
  if (!Templates::Exists(path)) return nullptr;
  try {
    return std::make_shared<const TemplateAsset>(TemplateAsset{path, Templates::Load(path)});
  } catch (const TemplateError& error) {
    LogError(error.what());
    return nullptr;
  }
}

}  // namespace mg
