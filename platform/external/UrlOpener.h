#pragma once
// Opening a web page or a mail draft in the desktop's own programs. Only http and
// https addresses and mailto: links are opened; anything else is refused and
// logged. The address goes to xdg-open as one argument of an argument vector,
// never through a shell, so no character in it can run a command.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

/// Starts a program with an argument vector (argv[0] is the program, looked up on PATH).
class IProcessLauncher {
 public:
  virtual ~IProcessLauncher() = default;
  /// Starts the program without waiting for it; false when it could not be started.
  virtual bool Launch(const std::vector<std::string>& argv) = 0;
};

/// posix_spawnp with the game's environment; the child is reaped in the background.
class SpawnProcessLauncher final : public IProcessLauncher {
 public:
  bool Launch(const std::vector<std::string>& argv) override;
};

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  /// Opens a web page (http, https) or a mail draft (mailto:). False, with a logged
  /// message, for any other address or when the opener could not be started.
  virtual bool OpenUrl(std::string_view url) = 0;
};

class UrlOpener final : public IUrlOpener {
 public:
  /// Uses `launcher` to start xdg-open (posix_spawnp when none is given).
  explicit UrlOpener(std::shared_ptr<IProcessLauncher> launcher = nullptr);

  bool OpenUrl(std::string_view url) override;

  /// Why an address is refused, or empty when it may be opened: a scheme other than
  /// http, https or mailto, no host or address, control characters, spaces, or over 8 KiB.
  static std::string CheckUrl(std::string_view url);

 private:
  std::shared_ptr<IProcessLauncher> launcher_;
};

}  // namespace mg
