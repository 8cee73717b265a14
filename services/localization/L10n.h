#pragma once
// The one text table of the game, reachable from anywhere: every text the player
// reads is looked up here by key. The table is the CSV resource "Lockit" with one
// column per language; the language is the stored choice, else the device's when
// offered, else English. L10n is the static face of the Localization the composition
// installs (Localization.h). Main thread only.
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/CsFormat.h"
#include "services/localization/CsvReader.h"
#include "services/localization/HostLanguage.h"
#include "services/localization/ILanguageStore.h"
#include "services/localization/LocalizationSettings.h"

namespace mg {

class Localization;
class LocalizedFontsView;

/// A table that cannot be loaded, or a language that cannot be switched to.
class LocalizationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The texts of one language, keyed, in table order.
class LocalizationTable {
 public:
  /// Fills the table from CSV rows for one language column. The language's own
  /// column, else English's, else the first language column is used; `used`
  /// receives the language of the column taken. Throws LocalizationError when the
  /// header names no language at all.
  static LocalizationTable FromRows(const std::vector<CsvRow>& rows, HostLanguage wanted, HostLanguage& used);

  const std::string* Find(std::string_view key) const;
  const std::vector<std::string>& Keys() const { return keys_; }
  std::size_t Size() const { return keys_.size(); }
  /// The header's languages, in column order (names the host does not know are left out).
  const std::vector<HostLanguage>& Languages() const { return languages_; }

 private:
  std::unordered_map<std::string, std::string> texts_;
  std::vector<std::string> keys_;
  std::vector<HostLanguage> languages_;
};

class L10n {
 public:
  static constexpr const char* LocKitName = "Lockit";
  static constexpr HostLanguage DefaultLanguage = HostLanguage::English;
  /// The preferences key of the chosen language (the store's own prefix included).
  static constexpr const char* StoredLanguageKey = "local:Lang";

  /// Makes `localization` the table every call below serves, replacing the one before; null
  /// installs an empty one. This is localisation's one static: the composition installs one
  /// table per application it sets up (tests, one per case); until then an empty table serves.
  static void Install(std::shared_ptr<Localization> localization);
  /// The installed table.
  static Localization& Instance();

  /// Loads the settings and the table for the stored language. The old table stays
  /// when this throws (LocalizationError or ResourceError: no "Lockit", no language).
  static void Prepare();

  /// The current language's text, or the key itself when the table has none;
  /// backslash-n sequences become line breaks.
  static std::string Localize(std::string_view key);
  /// The text (or the key) filled with the arguments ("{0}"), then plural forms
  /// "[0|one|few|many]" resolved, then backslash-n sequences made line breaks.
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  static std::string Localize(std::string_view key, const Args&... args) {
    const CsFormatArg list[] = {CsFormatArg(args)...};
    return LocalizeList(key, list);
  }
  static std::string LocalizeList(std::string_view key, std::span<const CsFormatArg> args);

  /// Every key that starts with the prefix, in table order.
  static std::vector<std::string> GetAllWithPrefix(std::string_view prefix);
  /// The languages of the settings that are not disabled, in their order.
  static std::vector<HostLanguage> GetSupportedLanguages();
  static bool IsLanguageSupported(HostLanguage language);
  /// The icon (resource path) of the first settings item of that language; empty for none.
  static std::string GetLanguageIcon(HostLanguage language);

  /// Stores the language and loads the table again. Throws LocalizationError
  /// "Language {0} is not supported" and changes nothing for a language not offered.
  static void SwitchLanguageTo(HostLanguage language);
  /// Stores English as the player's choice (takes effect at the next Prepare).
  static void ResetStoredLanguage();

  static HostLanguage Current();
  /// True once a table was loaded; never goes back to false.
  static bool IsReady();
  static const LocalizationSettings& Settings();
  /// The current language's texts by key.
  static const LocalizationTable& Texts();

  /// The scene's font swapper, if the scene has one (set by the view itself).
  static LocalizedFontsView* Fonts();
  static void SetFonts(LocalizedFontsView* fonts);

  /// Resolves every plural construction of a text against the arguments.
  static std::string ResolvePlurals(std::string text, std::span<const CsFormatArg> args);
  /// Which plural form a count takes: 0 one, 1 few, 2 many.
  static int PluralFormOf(long long n);
};

}  // namespace mg
