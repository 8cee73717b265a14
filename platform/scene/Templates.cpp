/*
 * Turns JSON nodes into live object trees, and object trees back into nodes. Load parses a
 * template and keeps it in a process-wide cache behind one mutex. The SceneManager::Instantiate
 * overloads take a node from Load or Describe, pass it to TemplateBuilder::BuildTree, settle the
 * root's placement and call Finish last. Inside the builder, MakeNode creates objects and
 * components recursively and queues their field values, which Build applies once the tree is
 * complete. A failure during the build destroys the partial tree and is thrown on.
 */
#include "platform/scene/Templates.h"

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/reflect/ParseJson.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Rotation.h"
#include "platform/scene/SceneManager.h"

namespace mg {
namespace {

using nlohmann::json;

// Keyed by resources folder and then path, so hosts on different folders never share a template.
struct Cache {
  // Guards entries. It is held for the look-up and for the insert, but not while a file is read
  // and parsed.
  std::mutex mutex;
  // Shared pointers let a document outlive its entry, so ClearCache cannot pull one from under a
  // build that holds it.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const json>, std::less<>> entries;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Limit on the include stack. The label already takes one place, so at most 31 templates can be
// nested below it.
constexpr int kMaxNesting = 32;

}  // namespace

// The lock is dropped between look-up and insert, so two threads that miss together both parse the
// file; emplace keeps the first document and the later thread returns its own. Failures throw
// before the insert, so a missing or malformed template is tried again on the next call.
std::shared_ptr<const json> Templates::Load(const Resources& resources, std::string_view path) {
  auto& cache = TheCache();
  std::pair<std::string, std::string> key(resources.Root().string(), std::string(path));
  {
    std::lock_guard lock(cache.mutex);
    auto found = cache.entries.find(key);
    if (found != cache.entries.end()) return found->second;
  }
  auto text = resources.TryLoadText(path);
  if (!text) throw TemplateError(fmt::format("Template '{}' not found in {}", path, resources.Root().string()));
  std::string error;
  std::optional<json> document = ParseJson<json>(*text, &error);
  if (!document) throw TemplateError(fmt::format("Template '{}' is not valid JSON: {}", path, error));
  auto parsed = std::make_shared<const json>(std::move(*document));
  if (!parsed->is_object()) throw TemplateError(fmt::format("Template '{}' must be a JSON object", path));
  std::lock_guard lock(cache.mutex);
  cache.entries.emplace(std::move(key), parsed);
  return parsed;
}

// True says nothing about the content: Load can still throw for the same path.
bool Templates::Exists(const Resources& resources, std::string_view path) { return resources.Exists(path); }

void Templates::ClearCache() {
  auto& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.entries.clear();
}

// Writes the keys that MakeNode reads, so the result can be built without a file. Placement is
// local, and children are described recursively in sibling order.
json Templates::Describe(const GameObject& object) {
  json node;
  node["name"] = object.Name();
  node["active"] = object.ActiveSelf();
  node["layer"] = object.Layer();
  const Transform& transform = object.transform();
  const glm::vec3 p = transform.LocalPosition();
  const glm::quat r = transform.LocalRotation();
  const glm::vec3 s = transform.LocalScale();
  // Four rotation entries, x first and w last, make ReadTransform take them as a quaternion and
  // not as Euler degrees.
  node["transform"] = {{"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z, r.w}}, {"scale", {s.x, s.y, s.z}}};
  json components = json::array();
  for (Component* component : object.AllComponents()) {
    const std::string type = ComponentRegistry::NameOf(*component);
    // AddComponent can only create components by registered name, so the whole copy fails here
    // rather than losing a component silently.
    if (type.empty()) {
      throw TemplateError(fmt::format("Cannot copy '{}': its component {} has no registered type name", object.Name(),
                                      typeid(*component).name()));
    }
    json fields = json::object();
    component->WriteFields(fields);
    components.push_back({{"type", type}, {"enabled", component->Enabled()}, {"fields", std::move(fields)}});
  }
  node["components"] = std::move(components);
  json children = json::array();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    const GameObject& child = transform.GetChild(i).gameObject();
    // A destroyed child can still be in the list and must not come back to life in the copy.
    if (!child.IsDestroyed()) children.push_back(Describe(child));
  }
  node["children"] = std::move(children);
  return node;
}

// Builds one template tree with nothing awake, applies the field values once the
// whole tree exists, and only then lets the tree wake.
class TemplateBuilder {
 public:
  // Seeding the stack with the label catches a template that includes itself at the first step:
  // building "Door" starts with ["Door"], so a node naming "Door" is refused.
  TemplateBuilder(SceneManager& manager, std::string label) : manager_(manager), label_(std::move(label)) {
    stack_.push_back(label_);
  }

  // The scene matters only when parent is null; MakeNode then adds the new object to that scene's
  // roots.
  GameObject& Build(const json& node, GameObject* parent, Scene* scene) {
    GameObject* root = nullptr;
    try {
      root = &MakeNode(node, parent, scene, /*top=*/true, "");
      top_ = root;
      // Fields wait until here so that a component reading them finds every object and component
      // of the tree in place. Entries run in the order the components were made, so those of an
      // included template come before those the including node adds.
      for (const auto& pending : fields_) {
        try {
          pending.component->ReadFields(*pending.fields);
        } catch (const std::exception& error) {
          throw TemplateError(fmt::format("Template '{}': component '{}' on '{}' rejected its fields: {}", label_,
                                          pending.type, pending.where, error.what()));
        }
      }
    } catch (...) {
      // Nothing in the tree has woken, so it goes without callbacks.
      if (top_ != nullptr) manager_.DestroyNow(*top_);
      throw;
    }
    return *root;
  }

  /// Lets the finished tree wake (Awake/OnEnable where it is active).
  static void Finish(GameObject& root) {
    // Placement and fields must be final by now, because callbacks can run from here on.
    root.constructing_ = false;
    root.RefreshActive();
  }

  /// Builds a whole tree under parent, or as a root of the scene new objects go to.
  static GameObject& BuildTree(SceneManager& manager, const json& node, std::string label, Transform* parent,
                               bool worldPositionStays) {
    GameObject* parentObject = parent != nullptr ? &parent->gameObject() : nullptr;
    if (parentObject != nullptr && parentObject->IsDestroyed()) {
      // This is the caller's mistake and not the template's, so handlers for TemplateError do not
      // catch it.
      throw std::logic_error(fmt::format("cannot instantiate '{}' under '{}': it has been destroyed", label,
                                         parentObject->Name()));
    }
    TemplateBuilder builder(manager, std::move(label));
    GameObject& root = parentObject != nullptr ? builder.Build(node, parentObject, nullptr)
                                               : builder.Build(node, nullptr, &manager.TargetScene());
    // The template's own values are taken as world values, and are read before the setters
    // overwrite them. Under an unrotated parent at x 10 with scale 2, a template x of 14 becomes
    // local 2, and a scale of 1 becomes 0.5.
    if (worldPositionStays && parentObject != nullptr) {
      Transform& t = root.transform();
      const glm::vec3 position = t.LocalPosition();
      const glm::quat rotation = t.LocalRotation();
      const glm::vec3 scale = t.LocalScale();
      t.SetPosition(position);
      t.SetRotation(rotation);
      const glm::vec3 parentScale = parent->LossyScale();
      glm::vec3 local = scale;
      for (int axis = 0; axis < 3; ++axis) {
        // An axis on which the parent's scale is zero cannot be divided, so it keeps the
        // template's value.
        if (parentScale[axis] != 0.0f) local[axis] = scale[axis] / parentScale[axis];
      }
      t.SetLocalScale(local);
    }
    return root;
  }

 private:
  // Field values waiting for the tree to be complete. Both pointers are borrowed: the component
  // belongs to its object, and the JSON belongs to the caller's node or to a document in keep_.
  // The strings serve only the error message.
  struct PendingFields {
    Component* component;
    const json* fields;
    std::string type;
    std::string where;
  };

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw TemplateError(fmt::format("Template '{}': {} on '{}'", label_, what, where));
  }

  // Makes one object and everything below it. A node with 'template' first builds that template
  // through a nested call and then lays its own keys over the same object: if "Panel" names its
  // root "Panel" and this node says "Menu", the object ends as "Menu". Scalars are overwritten,
  // while components and children are added after the included ones. parentPath is empty for the
  // root and otherwise leads error messages to the node.
  GameObject& MakeNode(const json& node, GameObject* parent, Scene* scene, bool top, const std::string& parentPath) {
    if (!node.is_object()) Fail(parentPath.empty() ? "the root" : parentPath, "a node must be a JSON object");
    GameObject* object = nullptr;
    std::string where;
    if (auto base = node.find("template"); base != node.end()) {
      if (!base->is_string()) Fail(parentPath, "'template' must be a resource path");
      const std::string path = base->get<std::string>();
      // Refuses a path that is still being expanded, which would recurse without end, and also any
      // chain that reaches the nesting limit.
      if (static_cast<int>(stack_.size()) >= kMaxNesting ||
          std::find(stack_.begin(), stack_.end(), path) != stack_.end()) {
        Fail(parentPath.empty() ? path : parentPath, fmt::format("template '{}' includes itself", path));
      }
      std::shared_ptr<const json> loaded = Templates::Load(Resources::Of(manager_), path);
      // Queued fields point into this document, so the builder holds it until they are read, even
      // if the cache is cleared meanwhile.
      keep_.push_back(loaded);
      stack_.push_back(path);
      // Passing top on lets the innermost included template, which creates the object, mark it as
      // the root of the tree.
      object = &MakeNode(*loaded, parent, scene, top, parentPath);
      // Popped once the included tree is done, so siblings may use the same template; only nesting
      // it within itself is refused.
      stack_.pop_back();
    } else {
      auto made = std::unique_ptr<GameObject>(new GameObject(manager_, "GameObject"));
      object = made.get();
      // Done before the object joins its parent or scene, so that a failure in any later step
      // finds top_ set and can remove the tree.
      if (top) {
        object->constructing_ = true;
        top_ = object;
      }
      if (parent != nullptr) {
        // The list takes ownership from here. The raw pointer stays good because only the
        // unique_ptr moves, not the object.
        object->parent_ = parent;
        parent->children_.push_back(std::move(made));
      } else {
        object->scene_ = scene;
        scene->roots_.push_back(std::move(made));
      }
    }
    GameObject& made = *object;
    if (auto name = node.find("name"); name != node.end()) {
      if (!name->is_string()) Fail(parentPath, "'name' must be a string");
      made.SetName(name->get<std::string>());
    }
    where = parentPath.empty() ? made.Name() : parentPath + "/" + made.Name();
    if (auto active = node.find("active"); active != node.end()) {
      if (!active->is_boolean()) Fail(where, "'active' must be true or false");
      // Written straight to the field, leaving the activation to Finish.
      made.activeSelf_ = active->get<bool>();
    }
    if (auto layer = node.find("layer"); layer != node.end()) {
      if (layer->is_string()) {
        const int number = Layers::NameToLayer(layer->get<std::string>());
        if (number < 0) Fail(where, fmt::format("unknown layer '{}'", layer->get<std::string>()));
        made.layer_ = number;
      } else if (layer->is_number_integer() && layer->get<int>() >= 0 && layer->get<int>() < Layers::kCount) {
        made.layer_ = layer->get<int>();
      } else {
        Fail(where, "'layer' must be a layer name or a number 0..31");
      }
    }
    if (auto transform = node.find("transform"); transform != node.end()) ReadTransform(*transform, made, where);
    if (auto components = node.find("components"); components != node.end()) {
      if (!components->is_array()) Fail(where, "'components' must be an array");
      for (const auto& entry : *components) AddComponent(entry, made, where);
    }
    if (auto children = node.find("children"); children != node.end()) {
      if (!children->is_array()) Fail(where, "'children' must be an array");
      // Children get a parent and no scene. The path grows at each level, so an error can point to
      // "Menu/Panel/Button".
      for (const auto& child : *children) MakeNode(child, &made, nullptr, false, where);
    }
    return made;
  }

  void AddComponent(const json& entry, GameObject& object, const std::string& where) {
    if (!entry.is_object()) Fail(where, "a component entry must be a JSON object");
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) Fail(where, "a component entry needs a 'type' name");
    const std::string typeName = type->get<std::string>();
    auto component = ComponentRegistry::Create(typeName);
    if (!component) Fail(where, fmt::format("unknown component type '{}'", typeName));
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      if (!enabled->is_boolean()) Fail(where, fmt::format("'enabled' of '{}' must be true or false", typeName));
      // Set before Attach, so the object receives the component with its enabled flag already
      // decided.
      component->enabled_ = enabled->get<bool>();
    }
    // Taken before the move below, since the queue still needs the pointer once the object owns
    // the component.
    Component* added = component.get();
    object.Attach(std::move(component));
    // Without 'fields' nothing is queued, ReadFields is not called and the component stays as
    // Create made it.
    if (auto fields = entry.find("fields"); fields != entry.end()) {
      if (!fields->is_object()) Fail(where, fmt::format("'fields' of '{}' must be a JSON object", typeName));
      fields_.push_back({added, &*fields, typeName, where});
    }
  }

  glm::vec3 ReadVector(const json& value, const std::string& where, const char* key) const {
    if (!value.is_array() || value.size() != 3) Fail(where, fmt::format("'{}' must be three numbers", key));
    glm::vec3 result;
    for (int i = 0; i < 3; ++i) {
      if (!value[i].is_number()) Fail(where, fmt::format("'{}' must be three numbers", key));
      result[i] = value[i].get<float>();
    }
    return result;
  }

  // A key that is absent leaves its value alone, so the placement from an included template shows
  // through.
  void ReadTransform(const json& transform, GameObject& object, const std::string& where) const {
    if (!transform.is_object()) Fail(where, "'transform' must be a JSON object");
    Transform& t = object.transform();
    if (auto position = transform.find("position"); position != transform.end()) {
      t.SetLocalPosition(ReadVector(*position, where, "position"));
    }
    if (auto rotation = transform.find("rotation"); rotation != transform.end()) {
      if (rotation->is_array() && rotation->size() == 4) {
        float q[4];
        for (int i = 0; i < 4; ++i) {
          if (!(*rotation)[i].is_number()) Fail(where, "'rotation' must be Euler degrees [x,y,z] or a quaternion [x,y,z,w]");
          q[i] = (*rotation)[i].get<float>();
        }
        // The glm constructor takes w first while the JSON has it last: [0,0,0,1] becomes
        // quat(1,0,0,0), which is no rotation.
        t.SetLocalRotation(glm::quat(q[3], q[0], q[1], q[2]));
      } else {
        // Everything but a four-entry array lands here, so an array of two fails with the
        // three-numbers message.
        t.SetLocalEulerAngles(ReadVector(*rotation, where, "rotation"));
      }
    }
    if (auto scale = transform.find("scale"); scale != transform.end()) {
      if (scale->is_number()) {
        // A single number applies to all axes: 2 gives (2,2,2).
        t.SetLocalScale(glm::vec3(scale->get<float>()));
      } else {
        t.SetLocalScale(ReadVector(*scale, where, "scale"));
      }
    }
  }

  SceneManager& manager_;
  std::string label_;
  // The label followed by the included paths now being expanded, outermost first.
  std::vector<std::string> stack_;
  std::vector<std::shared_ptr<const json>> keep_;
  std::vector<PendingFields> fields_;
  GameObject* top_ = nullptr;  // the tree's root as soon as it exists, to clean up after a failure
};

// The local shared pointer keeps the outer document alive for the whole build; the builder itself
// holds only the included ones.
GameObject& SceneManager::Instantiate(std::string_view templatePath, Transform* parent, bool worldPositionStays) {
  auto node = Templates::Load(Resources::Of(*this), templatePath);
  GameObject& root = TemplateBuilder::BuildTree(*this, *node, std::string(templatePath), parent, worldPositionStays);
  TemplateBuilder::Finish(root);
  return root;
}

// The given world position and rotation replace the template's, while its scale stays local. They
// are set before Finish, so waking components see the final placement.
GameObject& SceneManager::Instantiate(std::string_view templatePath, const glm::vec3& position,
                                      const glm::quat& rotation, Transform* parent) {
  auto node = Templates::Load(Resources::Of(*this), templatePath);
  GameObject& root = TemplateBuilder::BuildTree(*this, *node, std::string(templatePath), parent, false);
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  TemplateBuilder::Finish(root);
  return root;
}

// The description is complete before the first new object is made, so copying an object under
// itself gives one finite copy. A null parent makes the copy a scene root, even if the original
// has a parent.
GameObject& SceneManager::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  const json node = Templates::Describe(original);
  GameObject& root = TemplateBuilder::BuildTree(*this, node, "copy of " + original.Name(), parent, false);
  if (worldPositionStays) {
    // Same world placement as the original.
    root.transform().SetPosition(original.transform().Position());
    root.transform().SetRotation(original.transform().Rotation());
  }
  TemplateBuilder::Finish(root);
  return root;
}

GameObject& Instantiate(std::string_view templatePath, Transform& parent, bool worldPositionStays) {
  return parent.gameObject().Manager().Instantiate(templatePath, &parent, worldPositionStays);
}

}  // namespace mg
