#pragma once
// The text table of one running application: its texts, the language settings, the
// current language and where the player's choice is kept. The composition makes one and
// installs it as what L10n serves (L10n.h); the rules of each operation are L10n's.
// Errors: LocalizationError or ResourceError from Prepare and SwitchLanguageTo.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/localization/L10n.h"

namespace mg {

class Resources;

class Localization {
 public:
  /// The texts and settings are read from `resources` (at Prepare and at every language switch);
  /// with none, Prepare throws LocalizationError. The chosen language is kept in `store`; in
  /// memory for this run when null.
  explicit Localization(std::shared_ptr<const Resources> resources = nullptr,
                        std::shared_ptr<ILanguageStore> store = nullptr);
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  /// Loads the settings and the table for the stored language; keeps the old ones when it throws.
  void Prepare();

  /// The current language's text (or the key), line breaks expanded.
  std::string Localize(std::string_view key) const;
  /// The text (or the key) filled with the arguments, plurals resolved, line breaks expanded.
  std::string LocalizeList(std::string_view key, std::span<const CsFormatArg> args) const;
  /// Every key that starts with the prefix, in table order.
  std::vector<std::string> GetAllWithPrefix(std::string_view prefix) const;
  /// The languages of the settings that are not disabled, in their order.
  std::vector<HostLanguage> GetSupportedLanguages() const;
  bool IsLanguageSupported(HostLanguage language) const;
  /// The icon of the first settings item of that language; empty for none.
  std::string GetLanguageIcon(HostLanguage language) const;

  /// Stores the language and loads the table again; LocalizationError for one not offered.
  void SwitchLanguageTo(HostLanguage language);
  /// Stores English as the player's choice.
  void ResetStoredLanguage();

  HostLanguage Current() const { return current_; }
  /// True once a table was loaded; never goes back to false.
  bool IsReady() const { return ready_; }
  const LocalizationSettings& Settings() const { return settings_; }
  const LocalizationTable& Texts() const { return table_; }
  /// The scene's font swapper, if the scene has one.
  LocalizedFontsView* Fonts() const { return fonts_; }
  void SetFonts(LocalizedFontsView* fonts) { fonts_ = fonts; }

  /// Sets the device's language, the default choice (e.g. from --lang).
  void SetDeviceLanguage(HostLanguage language) { deviceLanguage_ = language; }
  /// The device's language: as set, else detected from the desktop's locale.
  HostLanguage DeviceLanguage();

 private:
  LocalizationTable table_;
  LocalizationSettings settings_;
  HostLanguage current_ = L10n::DefaultLanguage;
  bool ready_ = false;
  LocalizedFontsView* fonts_ = nullptr;
  std::shared_ptr<const Resources> resources_;
  std::shared_ptr<ILanguageStore> store_;
  std::optional<HostLanguage> deviceLanguage_;
};

}  // namespace mg
