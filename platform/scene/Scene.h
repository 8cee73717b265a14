#pragma once
// A loaded scene: a name and the root objects it owns.
// Errors: none.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mg {

class GameObject;
class SceneManager;

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  /// Run by the manager when the scene unloads; its objects were destroyed before.
  ~Scene();

  /// The name it was registered and loaded under.
  const std::string& Name() const { return name_; }
  /// False while the scene is still being built (its objects are not awake yet).
  bool IsLoaded() const { return live_; }
  /// The root objects, in sibling order (including ones whose destruction is pending).
  std::vector<GameObject*> GetRootGameObjects() const;
  /// Root objects, pending destructions included.
  int RootCount() const { return static_cast<int>(roots_.size()); }
  /// Makes an empty active root object in this scene.
  GameObject& CreateGameObject(std::string name);
  /// The manager that loaded this scene.
  SceneManager& Manager() const { return *manager_; }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class TemplateBuilder;
  Scene(SceneManager& manager, std::string name, std::uint64_t id);

  SceneManager* manager_;
  std::string name_;
  std::uint64_t id_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace mg
