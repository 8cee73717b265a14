/*
 * Checks an address and, when nothing speaks against it, hands it to xdg-open through the
 * launcher. CheckUrl answers with the reason for a refusal, and an empty string means go ahead;
 * OpenUrl logs the reason and starts nothing. The check looks at length and characters first, then
 * at the scheme, then at the part that scheme needs.
 */
#include "platform/external/UrlOpener.h"

#include <cctype>

#include "platform/external/SpawnProcessLauncher.h"
#include "platform/log/Log.h"

namespace mg {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

UrlOpener::UrlOpener(std::shared_ptr<IProcessLauncher> launcher) : launcher_(std::move(launcher)) {
  if (!launcher_) launcher_ = std::make_shared<SpawnProcessLauncher>();
}

std::string UrlOpener::CheckUrl(std::string_view url) {
  if (url.empty()) return "the address is empty";
  if (url.size() > kMaxUrlLength) return "the address is too long";
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return "the address holds a control character";
    if (byte == ' ') return "the address holds a space";
  }
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else if (StartsWithNoCase(url, "mailto:")) {
    rest = url.substr(7);
    // The part before '?' needs something on both sides of its first '@': "a@b?subject=x" passes
    // with at = 1 and size 3, while "a@", "@b" and "?to=a@b" are refused.
    const std::string_view address = rest.substr(0, rest.find('?'));
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return "the mail address is missing";
    return {};
  } else {
    return "only http, https and mailto addresses are opened";
  }
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty() || host.starts_with('@') || host.starts_with(':')) return "the address has no host";
  return {};
}

bool UrlOpener::OpenUrl(std::string_view url) {
  const std::string refusal = CheckUrl(url);
  if (!refusal.empty()) {
    // The address may come from remote configuration: log a printable start of it only.
    std::string shown(url.substr(0, 200));
    for (char& c : shown) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    LogErrorF("Refused to open \"{}\": {}", shown, refusal);
    return false;
  }
  // True means that the program was started, not that a page was shown.
  return launcher_->Launch({"xdg-open", std::string(url)});
}

}  // namespace mg
