#include "services/localization/L10n.h"

#include <charconv>
#include <optional>
#include <regex>

#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "platform/text/Utf8.h"
#include "services/localization/Localization.h"
#include "services/localization/MemoryLanguageStore.h"

namespace mg {
namespace {

// The table every L10n call serves: the one static of localisation, set by the composition.
std::shared_ptr<Localization>& Installed() {
  static std::shared_ptr<Localization> installed = std::make_shared<Localization>();
  return installed;
}

std::string ExpandLineBreaks(std::string text) {
  std::size_t at = 0;
  while ((at = text.find("\\n", at)) != std::string::npos) {
    text.replace(at, 2, "\n");
    ++at;
  }
  return text;
}

std::optional<long long> ParseInteger(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  std::size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    at += with.size();
  }
}

}  // namespace

// ---------------------------------------------------------------------------

LocalizationTable LocalizationTable::FromRows(const std::vector<CsvRow>& rows, HostLanguage wanted,
                                              HostLanguage& used) {
  if (rows.empty()) throw LocalizationError("The localization table is empty");
  const CsvRow& header = rows.front();

  LocalizationTable table;
  std::optional<std::size_t> wantedColumn;
  std::optional<std::size_t> englishColumn;
  std::optional<std::size_t> firstColumn;
  std::optional<HostLanguage> firstLanguage;
  for (std::size_t column = 1; column < header.Cells.size(); ++column) {
    const std::optional<HostLanguage> language = ParseHostLanguage(header.Cells[column]);
    if (!language) {
      LogWarningF("Lockit header: column {} \"{}\" names no known language and is not used", column + 1,
                  header.Cells[column]);
      continue;
    }
    table.languages_.push_back(*language);
    if (!firstColumn) {
      firstColumn = column;
      firstLanguage = language;
    }
    if (*language == wanted && !wantedColumn) wantedColumn = column;
    if (*language == L10n::DefaultLanguage && !englishColumn) englishColumn = column;
  }
  if (!firstColumn) throw LocalizationError("The localization table's header names no language");

  std::size_t column = 0;
  if (wantedColumn) {
    column = *wantedColumn;
    used = wanted;
  } else if (englishColumn) {
    LogWarningF("There is no localization for {0} language in LocKit, using default {1} language", ToString(wanted),
                ToString(L10n::DefaultLanguage));
    column = *englishColumn;
    used = L10n::DefaultLanguage;
  } else {
    LogErrorF("There is no localization for {0} nor {1} language in LocKit, using its first language {2}",
              ToString(wanted), ToString(L10n::DefaultLanguage), ToString(*firstLanguage));
    column = *firstColumn;
    used = *firstLanguage;
  }

  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    if (row.Cells.size() < 2) continue;  // no cells, or a key without texts
    const std::string& key = row.Cells[0];
    if (key.starts_with('=')) continue;  // a comment row
    if (key.empty()) {
      LogWarningF("Lockit line {}: a row without a key is skipped", row.Line);
      continue;
    }
    if (row.Cells.size() > header.Cells.size()) {
      // Usually an unquoted comma inside a text: every later cell is in the wrong column.
      LogWarningF("Lockit line {}: \"{}\" has {} cells but the header has {}; the row is skipped", row.Line, key,
                  row.Cells.size(), header.Cells.size());
      continue;
    }
    const std::string& text = column < row.Cells.size() ? row.Cells[column] : row.Cells[1];
    if (!IsValidUtf8(key) || !IsValidUtf8(text)) {
      LogWarningF("Lockit line {}: the row is not valid UTF-8 and is skipped", row.Line);
      continue;
    }
    auto [it, added] = table.texts_.insert_or_assign(key, text);
    if (added) table.keys_.push_back(key);
  }
  return table;
}

const std::string* LocalizationTable::Find(std::string_view key) const {
  const auto it = texts_.find(std::string(key));
  return it == texts_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------

Localization::Localization(std::shared_ptr<const Resources> resources, std::shared_ptr<ILanguageStore> store)
    : resources_(std::move(resources)), store_(store ? std::move(store) : std::make_shared<MemoryLanguageStore>()) {}

void Localization::Prepare() {
  if (!resources_) throw LocalizationError("No resources folder to read the texts from");
  LocalizationSettings settings = LocalizationSettings::Load(*resources_);
  settings_ = std::move(settings);

  ILanguageStore& store = *store_;
  std::optional<std::string> storedName = store.Load();
  if (!storedName) {
    storedName = std::string(ToString(DeviceLanguage()));
    store.Store(*storedName);
  }
  std::optional<HostLanguage> stored = ParseHostLanguage(*storedName);
  if (!stored) LogWarningF("The stored language \"{}\" is not a known language", *storedName);
  if (!stored || !IsLanguageSupported(*stored)) {
    store.Store(ToString(L10n::DefaultLanguage));
    stored = L10n::DefaultLanguage;
  }

  const std::string text = resources_->LoadText(L10n::LocKitName);
  HostLanguage used = *stored;
  LocalizationTable table = LocalizationTable::FromRows(CsvReader().Read(text), *stored, used);

  table_ = std::move(table);
  current_ = used;
  LogInfoF("{0} localization loaded", ToString(used));
  ready_ = true;
}

std::string Localization::Localize(std::string_view key) const {
  const std::string* text = table_.Find(key);
  return ExpandLineBreaks(text ? *text : std::string(key));
}

std::string Localization::LocalizeList(std::string_view key, std::span<const CsFormatArg> args) const {
  const std::string* found = table_.Find(key);
  std::string text = found ? *found : std::string(key);
  try {
    text = CsFormatList(*CurrentNumberCulture(), text, args);
  } catch (const FormatError& error) {
    // A stray brace in a translation must not take the screen down: show the text unfilled.
    LogErrorF("Cannot format localized text \"{}\" of key {}: {}", text, key, error.what());
  }
  return ExpandLineBreaks(L10n::ResolvePlurals(std::move(text), args));
}

int L10n::PluralFormOf(long long n) {
  const long long hundreds = n % 100;  // remainders keep the sign of n, so negatives take "many"
  const long long tens = n % 10;
  if (hundreds >= 11 && hundreds <= 19) return 2;
  if (tens >= 2 && tens <= 4) return 1;
  if (tens == 1) return 0;
  return 2;
}

std::string L10n::ResolvePlurals(std::string text, std::span<const CsFormatArg> args) {
  static const std::regex pattern(R"(\[(\d)\|(.*?)\|(.*?)(?:\|(.*?)\]|\]))",
                                  std::regex::ECMAScript | std::regex::icase);
  std::smatch match;
  // Each pass swaps a construction for a shorter piece of itself, so this ends.
  while (std::regex_search(text, match, pattern)) {
    const std::string construction = match[0].str();
    const std::string numberText = match[1].str();
    const std::string one = match[2].str();
    const std::string few = match[3].str();
    const std::string many = match[4].matched ? match[4].str() : few;

    std::string chosen = many;
    const int argNumber = numberText[0] - '0';
    if (static_cast<std::size_t>(argNumber) >= args.size()) {
      LogErrorF(
          "Not enough parameters in localized string. Number of parameters is {0}, but argNumber is {1} in plural "
          "forms construction {2}. Replacing with plural5 form.",
          args.size(), argNumber, construction);
    } else {
      std::string argument;
      try {
        argument = CsFormatValue(args[argNumber], "", *CurrentNumberCulture());
      } catch (const FormatError&) {
      }
      const std::optional<long long> n = ParseInteger(argument);
      if (!n) {
        LogErrorF(
            "Cannot parse argument {0}, which is {1}. Problem in plural forms construction {2}. Replacing it with "
            "plural5 form.",
            argNumber, argument, construction);
      } else {
        const int form = PluralFormOf(*n);
        chosen = form == 0 ? one : form == 1 ? few : many;
      }
    }
    // The form goes in as written: a "$" in a translation is text, not a reference.
    ReplaceAll(text, construction, chosen);
  }
  return text;
}

std::vector<std::string> Localization::GetAllWithPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (const std::string& key : table_.Keys()) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

std::vector<HostLanguage> Localization::GetSupportedLanguages() const {
  std::vector<HostLanguage> languages;
  for (const LocalizationItem& item : settings_.Items) {
    if (!item.Disabled) languages.push_back(item.Language);
  }
  return languages;
}

bool Localization::IsLanguageSupported(HostLanguage language) const {
  for (const LocalizationItem& item : settings_.Items) {
    if (!item.Disabled && item.Language == language) return true;
  }
  return false;
}

std::string Localization::GetLanguageIcon(HostLanguage language) const {
  for (const LocalizationItem& item : settings_.Items) {
    if (item.Language == language) return item.Icon;
  }
  return {};
}

void Localization::SwitchLanguageTo(HostLanguage language) {
  if (!IsLanguageSupported(language)) {
    throw LocalizationError(fmt::format("Language {0} is not supported", ToString(language)));
  }
  store_->Store(ToString(language));
  Prepare();
}

void Localization::ResetStoredLanguage() { store_->Store(ToString(L10n::DefaultLanguage)); }

HostLanguage Localization::DeviceLanguage() {
  if (!deviceLanguage_) deviceLanguage_ = DetectDeviceLanguage();
  return *deviceLanguage_;
}

// ---------------------------------------------------------------------------

void L10n::Install(std::shared_ptr<Localization> localization) {
  Installed() = localization ? std::move(localization) : std::make_shared<Localization>();
}
Localization& L10n::Instance() { return *Installed(); }

void L10n::Prepare() { Instance().Prepare(); }
std::string L10n::Localize(std::string_view key) { return Instance().Localize(key); }
std::string L10n::LocalizeList(std::string_view key, std::span<const CsFormatArg> args) {
  return Instance().LocalizeList(key, args);
}
std::vector<std::string> L10n::GetAllWithPrefix(std::string_view prefix) { return Instance().GetAllWithPrefix(prefix); }
std::vector<HostLanguage> L10n::GetSupportedLanguages() { return Instance().GetSupportedLanguages(); }
bool L10n::IsLanguageSupported(HostLanguage language) { return Instance().IsLanguageSupported(language); }
std::string L10n::GetLanguageIcon(HostLanguage language) { return Instance().GetLanguageIcon(language); }
void L10n::SwitchLanguageTo(HostLanguage language) { Instance().SwitchLanguageTo(language); }
void L10n::ResetStoredLanguage() { Instance().ResetStoredLanguage(); }
HostLanguage L10n::Current() { return Instance().Current(); }
bool L10n::IsReady() { return Instance().IsReady(); }
const LocalizationSettings& L10n::Settings() { return Instance().Settings(); }
const LocalizationTable& L10n::Texts() { return Instance().Texts(); }
LocalizedFontsView* L10n::Fonts() { return Instance().Fonts(); }
void L10n::SetFonts(LocalizedFontsView* fonts) { Instance().SetFonts(fonts); }

}  // namespace mg
