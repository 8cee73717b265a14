/*
 * Writes a table and its settings into a new temporary directory, installs a Localization over it,
 * and undoes both on destruction. The installed instance is process-wide, so two of these should
 * not be alive together. Files can be replaced or removed before Prepare loads the table.
 */
#pragma once
// A throw-away resources folder holding a text table and the language settings,
// with a table of its own installed for each test.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/scene/Resources.h"
#include "services/localization/L10n.h"
#include "services/localization/Localization.h"
#include "services/localization/MemoryLanguageStore.h"

namespace mg::test {

class TableFolder {
 public:
  TableFolder(const std::string& table, const std::string& settings) {
    // The process id keeps test programs running in parallel apart, and the serial keeps folders
    // within one process apart.
    static int serial = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("mg-l10n-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(folder_ / "Settings");
    Write("Lockit.csv", table);
    Write("Settings/LocalizationSettings.json", settings);
    resources = std::make_shared<Resources>(folder_);
    store = std::make_shared<MemoryLanguageStore>();
    L10n::Install(std::make_shared<Localization>(resources, store));
  }
  ~TableFolder() {
    // Uninstalled before the files go, so the global table no longer refers to a deleted folder.
    L10n::Install(nullptr);
    std::filesystem::remove_all(folder_);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
  void Remove(const std::string& name) { std::filesystem::remove(folder_ / name); }
  void Prepare(HostLanguage device) {
    // The device language has to be known before Prepare, which picks the starting language.
    L10n::Instance().SetDeviceLanguage(device);
    L10n::Prepare();
  }

  std::shared_ptr<MemoryLanguageStore> store;
  std::shared_ptr<Resources> resources;

 private:
  std::filesystem::path folder_;
};

}  // namespace mg::test
