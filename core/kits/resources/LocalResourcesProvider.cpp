/*
 * Serves sprites and templates from the packaged resources through two caching lists, one for each
 * kind of asset. MakeLists builds both lists around loaders bound to those resources, and a
 * request goes straight to the list of its kind.
 */
#include "core/kits/resources/LocalResourcesProvider.h"

#include "core/kits/resources/LocalAssetLoader.h"

namespace mg {
namespace {
constexpr const char* kPrefix = "Content/";
}  // namespace

void LocalResourcesProvider::MakeLists() {
  // The loaders keep this reference, so the injected resources must outlive both lists.
  const Resources& resources = *Packaged;
  sprites_ = std::make_unique<SpriteList>(
      *Coroutines, kPrefix, [&resources](const std::string& path) { return LocalAssetLoader::LoadSprite(resources, path); });
  templates_ = std::make_unique<TemplateList>(
      *Coroutines, kPrefix, [&resources](const std::string& path) { return LocalAssetLoader::LoadTemplate(resources, path); });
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
  // Replaces the list objects themselves, so a reference taken earlier from Sprites() or
  // Templates() dangles after this.
  MakeLists();
}

}  // namespace mg
