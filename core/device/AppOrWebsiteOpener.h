#pragma once
// Opens a social network page in the network's own app when asked to and it is there, else on the
// web. Whether the app opened is told by the window's focus: an app that takes over takes it.
#include <string>

#include "platform/async/Task.h"

namespace mg {

class Input;
class IUrlOpener;

class AppOrWebsiteOpener {
 public:
  AppOrWebsiteOpener(IUrlOpener& urls, const Input& focus) : urls_(&urls), focus_(&focus) {}

  std::string AppPrefix;
  std::string WebSitePrefix;
  std::string IdToOpen;
  bool TryToOpenApp = false;

  /// Openers for the two networks' pages of `id` (TryToOpenApp stays false).
  static AppOrWebsiteOpener Facebook(std::string id, IUrlOpener& urls, const Input& focus);
  static AppOrWebsiteOpener Instagram(std::string id, IUrlOpener& urls, const Input& focus);

  void OpenApp() const;
  void OpenWebsite() const;
  /// The website at once (false) unless TryToOpenApp; then the app link, and after 1 s of real
  /// time the website too (false) when the window still has the focus, else true. Awaited on the
  /// main thread; the opener must outlive the task.
  Task<bool> OpenAsync() const;

 private:
  IUrlOpener* urls_;
  const Input* focus_;
};

}  // namespace mg
