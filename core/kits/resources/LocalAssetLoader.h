#pragma once
// The one place the local resources provider reads the packaged resources through, so a
// change in how the host serves them is made here alone.
#include <memory>
#include <string>

#include "core/kits/resources/LocalAsset.h"

namespace mg {
class Resources;
}

namespace mg {

class LocalAssetLoader {
 public:
  /// The image at a resource path, or null when there is none (or the path is unsafe).
  static std::shared_ptr<const SpriteAsset> LoadSprite(const Resources& resources, const std::string& path);
  /// The template at a resource path, or null (logged) when it is missing or malformed.
  static std::shared_ptr<const TemplateAsset> LoadTemplate(const Resources& resources, const std::string& path);
};

}  // namespace mg
