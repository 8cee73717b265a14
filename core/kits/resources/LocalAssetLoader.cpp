/*
 * Turns a resource path into a shared asset, or null: an image is checked to resolve and kept as
 * its path, while a template is also loaded.
 */
#include "core/kits/resources/LocalAssetLoader.h"

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Templates.h"

namespace mg {

std::shared_ptr<const SpriteAsset> LocalAssetLoader::LoadSprite(const Resources& resources, const std::string& path) {
  if (!resources.Resolve(path)) return nullptr;
  return std::make_shared<const SpriteAsset>(SpriteAsset{path});
}

std::shared_ptr<const TemplateAsset> LocalAssetLoader::LoadTemplate(const Resources& resources, const std::string& path) {
  // An absent template returns null without a log entry; a TemplateError from loading is logged
  // below.
  if (!Templates::Exists(resources, path)) return nullptr;
  try {
    return std::make_shared<const TemplateAsset>(TemplateAsset{path, Templates::Load(resources, path)});
  } catch (const TemplateError& error) {
    LogError(error.what());
    return nullptr;
  }
}

}  // namespace mg
