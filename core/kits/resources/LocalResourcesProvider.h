/*
 * Hands out sprites and templates as shared, read-only assets, with one string-keyed cache for
 * each kind. The caches are built in PostConstruct rather than in a constructor, because building
 * them reads the injected members. PostConstruct therefore has to run before any request, accessor
 * or DropCache.
 */
#pragma once
#include <memory>
#include <string>

#include "core/context/ICoroutineProvider.h"
#include "core/kits/resources/ILocalResourcesProvider.h"
#include "core/kits/resources/ResourcesList.h"
#include "platform/di/Inject.h"
#include "platform/scene/Resources.h"

namespace mg {

class LocalResourcesProvider : public ILocalResourcesProvider {
  Inject<ICoroutineProvider> Coroutines;
  Inject<Resources> Packaged;
  MG_INJECT(Coroutines, Packaged)

 public:
  using SpriteList = ResourcesList<std::string, SpriteAsset>;
  using TemplateList = ResourcesList<std::string, TemplateAsset>;

  /// Makes the two lists.
  void PostConstruct() { MakeLists(); }

  Task<std::shared_ptr<const SpriteAsset>> GetSpriteAsync(const std::string& id) override;
  Task<std::shared_ptr<const TemplateAsset>> GetTemplateAsync(const std::string& id) override;
  void DropCache() override;

  SpriteList& Sprites() { return *sprites_; }
  TemplateList& Templates() { return *templates_; }

 private:
  void MakeLists();

  // Null until MakeLists has run; the getters dereference both pointers without a check.
  std::unique_ptr<SpriteList> sprites_;
  std::unique_ptr<TemplateList> templates_;
};

}  // namespace mg
