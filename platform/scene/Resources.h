#pragma once
// Designer data addressed by path without extension under one resources folder:
// "UI/StartGameWindow" is <root>/UI/StartGameWindow.json. Paths never leave the root.
//
// One Resources object is made by the composition from --resources and owned by the host,
// which hands it to every scene manager and to the context's container; readers reach it
// from there, never through a process-wide folder:
//
//   const Resources& resources = Resources::Of(Manager());   // a component (its scene manager)
//   Inject<Resources> resources;  MG_INJECT(resources)       // a command, service or view
//   Resources folder{path};  manager.ProvideService(folder);  // a test on a folder of its own
//
// Errors: LoadText and LoadJson throw ResourceError naming the path (missing, unreadable,
// malformed, or outside the root), and Of when the scene manager was given no Resources;
// Try*, Resolve, Exists and List answer "nothing" instead.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace mg {

class SceneManager;

/// A resource that is missing, unreadable, malformed, or addressed outside the root.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Resources {
 public:
  /// Reads designer data from `root` (the executable's --resources); the folder is fixed for life.
  explicit Resources(std::filesystem::path root);

  /// The resources folder.
  const std::filesystem::path& Root() const { return root_; }

  /// The file behind a resource path, or nullopt when there is none (or the path is unsafe).
  /// Tried in order: .json, .txt, .csv, the path as given, then any other extension.
  std::optional<std::filesystem::path> Resolve(std::string_view path) const;
  /// Whether a resource exists at path.
  bool Exists(std::string_view path) const { return Resolve(path).has_value(); }

  /// The whole text of a resource; throws ResourceError naming the path when missing.
  std::string LoadText(std::string_view path) const;
  /// The text of a resource, or nullopt when missing.
  std::optional<std::string> TryLoadText(std::string_view path) const;
  /// A resource parsed as JSON; throws ResourceError naming the path when missing or malformed.
  nlohmann::json LoadJson(std::string_view path) const;

  /// The resource paths (without extension, sorted) of the files directly in a folder.
  std::vector<std::string> List(std::string_view folder) const;

  /// The resources a scene manager was handed by its host; throws ResourceError when it has none.
  static const Resources& Of(const SceneManager& manager);

 private:
  std::filesystem::path root_;
};

}  // namespace mg
