#pragma once
// What the local resources provider hands out: a packaged image or object template, by
// the resource path it was found at.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace mg {

/// An image among the packaged resources; UI images draw it by its path.
struct SpriteAsset {
  std::string Path;
};

/// An object template, parsed; SceneManager::Instantiate and the pooler build it by its path.
struct TemplateAsset {
  std::string Path;
  std::shared_ptr<const nlohmann::json> Node;
};

}  // namespace mg
