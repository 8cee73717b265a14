#include "core/kits/resources/LocalResourcesProvider.h"

#include "core/kits/resources/LocalAssetLoader.h"

namespace mg {
namespace {
constexpr const char* kPrefix = "Content/";
}  // namespace

void LocalResourcesProvider::MakeLists() {
  sprites_ = std::make_unique<SpriteList>(*Coroutines, kPrefix, &LocalAssetLoader::LoadSprite);
  templates_ = std::make_unique<TemplateList>(*Coroutines, kPrefix, &LocalAssetLoader::LoadTemplate);
}

Task<std::shared_ptr<const SpriteAsset>> LocalResourcesProvider::GetSpriteAsync(const std::string& id) {
  return sprites_->GetAsync(id);
}

Task<std::shared_ptr<const TemplateAsset>> LocalResourcesProvider::GetTemplateAsync(const std::string& id) {
  return templates_->GetAsync(id);
}

void LocalResourcesProvider::DropCache() {
  sprites_->Drop();
  templates_->Drop();
  MakeLists();
}

}  // namespace mg
