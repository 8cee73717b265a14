#pragma once
#include <memory>
#include <string>

#include "core/kits/resources/LocalAsset.h"
#include "platform/async/Task.h"

namespace mg {

/// Images and object templates by id from the packaged resources under "Content/", cached.
class ILocalResourcesProvider {
 public:
  virtual ~ILocalResourcesProvider() = default;
  /// The image "Content/" + id; completes with null when there is none.
  virtual Task<std::shared_ptr<const SpriteAsset>> GetSpriteAsync(const std::string& id) = 0;
  /// The template "Content/" + id; completes with null when there is none.
  virtual Task<std::shared_ptr<const TemplateAsset>> GetTemplateAsync(const std::string& id) = 0;
  /// Releases both caches and starts over with empty ones.
  virtual void DropCache() = 0;
};

}  // namespace mg
