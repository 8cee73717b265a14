#pragma once
// InspectorSettings<T>: a holder of one settings asset, resources/Settings/<T's short name>.json, loaded
// once through the injected Resources right after the container makes the holder. Holders are
// bound once as single instances, so every user sees the same data; outside a container, Load
// reads the asset from the Resources given.
//
//   struct AppSettingsData { std::string SupportEmail; static auto Describe(); };
//   class AppSettings : public InspectorSettings<AppSettingsData> {};
//
// A holder with injected members of its own lists them with
// MG_INJECT_DERIVED(InspectorSettings<T>, ...), so the holder's Resources is filled too.
#include <optional>
#include <string>

#include "core/settings/ShortTypeName.h"
#include "platform/di/Inject.h"
#include "platform/reflect/JsonReflect.h"
#include "platform/scene/Resources.h"

namespace mg {

/// The settings asset at `path` as JSON, or nullopt (logged) when it is missing or not a JSON object.
std::optional<Json> LoadSettingsJson(const Resources& resources, const std::string& path);
/// Logs the values of a settings asset that could not be read (the others are kept).
void ReportSettingsErrors(const std::string& path, const ReadResult& result);

template <typename T>
class InspectorSettings : public Injectable {
 public:
  /// The loaded asset; none until loaded, and none when the asset is missing.
  std::optional<T> Data;

  /// The resource path of the asset: "Settings/" + T's short name.
  static std::string Path() { return "Settings/" + ShortTypeName<T>(); }

  /// Loads the asset through the injected Resources, once; later calls do nothing. A missing
  /// asset is logged and leaves Data none.
  void Prepare() {
    if (prepared_) return;
    Load(*resources);
  }
  /// Reads the asset from `from` now (again, if it was read before); false (logged) when it is
  /// missing or not a JSON object, which leaves Data none.
  bool Load(const Resources& from) {
    prepared_ = true;
    Data.reset();
    const std::string path = Path();
    std::optional<Json> json = LoadSettingsJson(from, path);
    if (!json) return false;
    T data{};
    ReportSettingsErrors(path, ReadJson(*json, data));
    Data = std::move(data);
    OnLoaded();
    return true;
  }

 protected:
  Inject<Resources> resources;
  MG_INJECT(resources)

  /// Runs once the asset has been loaded.
  virtual void OnLoaded() {}
  void PostConstruct() override { Prepare(); }

 private:
  bool prepared_ = false;
};

}  // namespace mg
