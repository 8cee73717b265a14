#include "core/device/AppOrWebsiteOpener.h"

#include "core/async/AsyncTools.h"
#include "platform/external/IUrlOpener.h"
#include "platform/input/Input.h"

namespace mg {

namespace {
AppOrWebsiteOpener Make(std::string id, std::string app, std::string web, IUrlOpener& urls, const Input& focus) {
  AppOrWebsiteOpener opener(urls, focus);
  opener.IdToOpen = std::move(id);
  opener.AppPrefix = std::move(app);
  opener.WebSitePrefix = std::move(web);
  return opener;
}
}  // namespace

AppOrWebsiteOpener AppOrWebsiteOpener::Facebook(std::string id, IUrlOpener& urls, const Input& focus) {
  return Make(std::move(id), "fb://page/?id=", "https://www.facebook.com/", urls, focus);
}

AppOrWebsiteOpener AppOrWebsiteOpener::Instagram(std::string id, IUrlOpener& urls, const Input& focus) {
  return Make(std::move(id), "instagram://user?username=", "https://www.instagram.com/", urls, focus);
}

void AppOrWebsiteOpener::OpenApp() const { urls_->OpenUrl(AppPrefix + IdToOpen); }

void AppOrWebsiteOpener::OpenWebsite() const { urls_->OpenUrl(WebSitePrefix + IdToOpen); }

Task<bool> AppOrWebsiteOpener::OpenAsync() const {
  if (!TryToOpenApp) {
    OpenWebsite();
    co_return false;
  }
  OpenApp();
  co_await AsyncTools::GetAwaiter(1.0f);
  if (focus_->HasFocus()) {
    OpenWebsite();
    co_return false;
  }
  co_return true;
}

}  // namespace mg
