#pragma once
// Opening a web page or a mail draft in the desktop's own programs. Only http and
// https addresses and mailto: links are opened; anything else is refused and
// logged. The address goes to xdg-open as one argument of an argument vector,
// never through a shell, so no character in it can run a command.
// Errors: returns false and logs, for a refused address or a failed start.
#include <memory>
#include <string>
#include <string_view>

#include "platform/external/IProcessLauncher.h"
#include "platform/external/IUrlOpener.h"

namespace mg {

class UrlOpener final : public IUrlOpener {
 public:
  /// Uses `launcher` to start xdg-open (posix_spawnp when none is given).
  explicit UrlOpener(std::shared_ptr<IProcessLauncher> launcher = nullptr);

  /// Starts xdg-open and returns without waiting; false (logged) for a refused address or a
  /// failed start.
  bool OpenUrl(std::string_view url) override;

  /// Why an address is refused, or empty when it may be opened: a scheme other than
  /// http, https or mailto, no host or address, control characters, spaces, or over 8 KiB.
  static std::string CheckUrl(std::string_view url);

 private:
  std::shared_ptr<IProcessLauncher> launcher_;
};

}  // namespace mg
