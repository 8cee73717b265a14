#pragma once
// The registry of icon assets, resources/UI/Icons/<type's short name>.json, kept
// for the whole run. Registrations are never removed; registering a type twice
// keeps both entries and the first one that loaded answers Get. Main thread only.
//
//   Icons::Register<DefaultIcons>(resources);
//   if (const auto* icons = Icons::Get<WalletIcons>()) image.SetSprite(icons->Gem);
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/settings/ShortTypeName.h"
#include "platform/reflect/JsonReflect.h"

namespace mg {

class Resources;

class Icons {
 public:
  /// The resource path of an icon asset type: "UI/Icons/" + its short name.
  template <typename T>
  static std::string PathOf() {
    return "UI/Icons/" + ShortTypeName<T>();
  }

  /// Loads the icon asset of type T from `resources` and appends it; a missing asset is appended
  /// as an empty entry.
  template <typename T>
  static void Register(const Resources& resources) {
    const std::string path = PathOf<T>();
    std::shared_ptr<const void> asset;
    if (std::optional<Json> json = LoadAsset(resources, path)) {
      auto loaded = std::make_shared<T>();
      ReportErrors(path, ReadJson(*json, *loaded));
      asset = std::move(loaded);
    }
    Add(typeid(T), std::move(asset));
  }

  /// The first registered asset of type T that loaded, or null.
  template <typename T>
  static const T* Get() {
    return static_cast<const T*>(Find(typeid(T)));
  }

  /// The null icon of the registered DefaultIcons; none without them.
  static std::optional<std::string> NullImage();

  /// How many registrations were made (empty entries included).
  static std::size_t Count();
  /// Forgets every registration (tests only: the game never removes one).
  static void ClearForTests();

 private:
  static std::optional<Json> LoadAsset(const Resources& resources, const std::string& path);
  static void ReportErrors(const std::string& path, const ReadResult& result);
  static void Add(std::type_index type, std::shared_ptr<const void> asset);
  static const void* Find(std::type_index type);
};

}  // namespace mg
