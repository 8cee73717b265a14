#include "core/windows/UiBuilder.h"

#include <algorithm>
#include <map>
#include <utility>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/windows/InfoPopUp.h"
#include "core/windows/UiBackground.h"
#include "core/windows/UiRoot.h"
#include "core/windows/WindowComponents.h"
#include "platform/di/Injector.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/text/CsFormat.h"

namespace mg {

namespace {
struct TemplateCache {
  // By resources folder, then window type name.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const nlohmann::json>> templates;
};
// Shared by every builder for the life of the process; a missing template is kept as
// empty and looked up again on the next request.
TemplateCache& Cache() {
  static TemplateCache cache;
  return cache;
}
}  // namespace

UiBuilder::UiBuilder() { RegisterWindowComponents(); }

std::string UiBuilder::TemplatePath(const std::string& typeName) { return "UI/" + typeName; }

void UiBuilder::ClearCache() {
  Cache().templates.clear();
  Templates::ClearCache();
}

UiRoot& UiBuilder::FindRoot(UiRootType type) const {
  for (UiRoot* root : Scenes->FindObjectsOfType<UiRoot>()) {
    if (root->Type() == type) return *root;
  }
  throw std::runtime_error(CsFormat("Can not find UiRoot of type {0}", std::string(UiRootTypeName(type))));
}

Transform& UiBuilder::ParentFor(const UiRoot& root, bool popup) {
  return popup ? root.PopUpsParent() : root.WindowsParent();
}

void UiBuilder::LoadTemplate(const std::string& typeName) const {
  const Resources& resources = Resources::Of(*Scenes);
  auto& templates = Cache().templates;
  auto& entry = templates[{resources.Root().string(), typeName}];
  if (!entry) {
    const std::string path = TemplatePath(typeName);
    LogInfo("loading " + path);
    if (Templates::Exists(resources, path)) entry = Templates::Load(resources, path);
  }
  if (!entry) throw WindowNotFoundException("No window template found for " + typeName);
}

void UiBuilder::WarnMissingWindow(const std::string& name) {
  LogWarning(CsFormat("{0} has no {1} component; one is added with its default values", TemplatePath(name), name));
}

void UiBuilder::Finish(UiRoot& root, Window<>& window, Transform& parent, std::shared_ptr<IWindowOptions> options,
                       bool withBackground) {
  GameObject& object = window.gameObject();
  try {
    for (ContextView* view : object.GetComponentsInChildren<ContextView>(true)) Binder->Inject(*view);
  } catch (...) {
    Destroy(&object);
    throw;
  }

  const Handle<Window<>> handle(window);
  const LifetimeWatch builderAlive = GetLifetime().Watch();
  Handle<UiBackground> backdrop;
  if (withBackground || window.showBackground) {
    UiBackground& spawned = root.SpawnBackground(parent);
    backdrop = spawned;
    // Directly behind the window: it takes the window's place and the window moves one on.
    spawned.transform().SetSiblingIndex(window.transform().GetSiblingIndex());
    if (window.CloseOnBackgroundClick()) {
      spawned.ClickAction = [handle] {
        if (Window<>* target = handle.Get()) target->Close();
      };
    }
    if (window.TransparentBack()) spawned.MakeTransparent();
    window.Closing.Subscribe(builderAlive, [backdrop] {
      if (UiBackground* back = backdrop.Get()) Destroy(&back->gameObject());
    });
  }

  if (options) {
    window.ShowWithOptions(std::move(options));
  } else {
    window.Show();
  }

  // A window that never showed (its options were refused) would stay invisible yet count
  // as open for ever, blocking the back key: it goes, like a dropped duplicate.
  if (handle.Valid() && !window.WasShown()) Destroy(&object);
  if (!handle.Valid()) {
    if (UiBackground* back = backdrop.Get()) Destroy(&back->gameObject());
    return;
  }
  if (window.IsClosing()) return;  // it closed itself while showing
  window.Closing.Subscribe(builderAlive, [this, handle] {
    std::erase_if(currentWindows_, [&](const Handle<Window<>>& open) { return open == handle || !open.Valid(); });
  });
  currentWindows_.push_back(handle);
}

void UiBuilder::ShowInfoPopUp(std::string text) {
  CreateWindowWithOptions<InfoPopUp>(std::make_shared<InfoPopUpOptions>(std::move(text)), UiRootType::Local, false);
}

void UiBuilder::Prune() const {
  // Windows destroyed without closing (their scene unloaded) are no longer open.
  std::erase_if(currentWindows_, [](const Handle<Window<>>& open) { return !open.Valid(); });
}

bool UiBuilder::IsAnyWindowsOpened() const {
  Prune();
  return std::any_of(currentWindows_.begin(), currentWindows_.end(),
                     [](const Handle<Window<>>& open) { return !open->IsOverlay(); });
}

std::vector<Handle<Window<>>> UiBuilder::CurrentWindows() const {
  Prune();
  return currentWindows_;
}

}  // namespace mg
