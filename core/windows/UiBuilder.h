#pragma once
// Makes windows: finds the root, loads the window's template "UI/" + its class name
// through the scene manager's Resources (cached for the process, per resources folder), builds it under the root, injects it, puts a backdrop behind
// it when asked or wanted, shows it and tracks it until it starts closing. Every call
// makes a new window; only templates are kept.
//
//   Handle<ExitWindow> exit = builder->CreateWindow<ExitWindow>(UiRootType::Local);
//   builder->CreateWindowWithOptions<InfoPopUp>(std::make_shared<InfoPopUpOptions>("Saved"));
//
// A window class is a component registered under its class name (ComponentRegistry),
// and its template carries it on the root object.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/settings/ShortTypeName.h"
#include "core/windows/IWindowOptions.h"
#include "core/windows/IWindowsChecker.h"
#include "core/windows/UiRootType.h"
#include "core/windows/Window.h"
#include "core/windows/WindowNotFoundException.h"
#include "platform/di/Inject.h"
#include "platform/lifetime/Lifetime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneManager.h"

namespace mg {

class Injector;
class UiRoot;

class UiBuilder : public IWindowsChecker, public LifetimeOwner, public Injectable {
 public:
  UiBuilder();

  Inject<Injector> Binder;
  Inject<SceneManager> Scenes;

  /// Makes, shows and tracks a window of type T. Throws std::runtime_error "Can not find
  /// UiRoot of type {0}" without an active root of that type, and WindowNotFoundException
  /// without a template; nothing is made then. The handle is invalid when the window was
  /// dropped while showing (a duplicate pop-up, options it refused).
  template <typename T>
  Handle<T> CreateWindow(UiRootType rootType = UiRootType::Local, std::shared_ptr<IWindowOptions> options = nullptr,
                         bool withBackground = false) {
    static_assert(std::is_base_of_v<Window<>, T>, "windows derive from Window<> or Window<TOptions>");
    UiRoot& root = FindRoot(rootType);
    const std::string& name = ShortTypeName<T>();
    LoadTemplate(name);
    // Being a pop-up is a property of the class: a bare instance answers before anything is built.
    const bool popup = T().IsPopup();
    Transform& parent = ParentFor(root, popup);
    GameObject& object = Scenes->Instantiate(TemplatePath(name), &parent, false);
    T* window = object.GetComponent<T>();
    if (window == nullptr) window = &AddMissingWindow<T>(object, name);
    Finish(root, *window, parent, std::move(options), withBackground);
    return Handle<T>(window);
  }
  /// CreateWindow with the options first.
  template <typename T>
  Handle<T> CreateWindowWithOptions(std::shared_ptr<IWindowOptions> options, UiRootType rootType = UiRootType::Local,
                                    bool withBackground = false) {
    return CreateWindow<T>(rootType, std::move(options), withBackground);
  }

  /// Opens an InfoPopUp with the text on the Local root.
  void ShowInfoPopUp(std::string text);

  /// True while a window made here is open (shown and not closing, its object alive), overlays
  /// aside.
  bool IsAnyWindowsOpened() const override;
  /// The open windows, overlays among them, oldest first (a copy: closing a window later leaves
  /// it unchanged).
  std::vector<Handle<Window<>>> CurrentWindows() const;

  /// The resource path of a window type's template ("UI/ExitWindow").
  static std::string TemplatePath(const std::string& typeName);
  /// Forgets every cached template (for tests that edit a resources folder in place).
  static void ClearCache();

 private:
  MG_INJECT(Binder, Scenes)

  UiRoot& FindRoot(UiRootType type) const;
  static Transform& ParentFor(const UiRoot& root, bool popup);
  /// Loads (or finds in the cache) the template of a type; throws WindowNotFoundException.
  void LoadTemplate(const std::string& typeName) const;
  template <typename T>
  static T& AddMissingWindow(GameObject& object, const std::string& name) {
    WarnMissingWindow(name);
    return object.AddComponent<T>();
  }
  static void WarnMissingWindow(const std::string& name);
  /// Injection, backdrop, show and tracking (the steps after the object exists).
  void Finish(UiRoot& root, Window<>& window, Transform& parent, std::shared_ptr<IWindowOptions> options,
              bool withBackground);
  void Prune() const;

  mutable std::vector<Handle<Window<>>> currentWindows_;
};

}  // namespace mg
