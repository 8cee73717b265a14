#pragma once
// Opens a mail draft to the support address about the dispatched request.
#include <optional>
#include <string>

#include "core/device/AppInfo.h"
#include "core/device/ContactSupportRequest.h"
#include "core/device/IProfileIdProvider.h"
#include "core/settings/AppSettings.h"
#include "platform/external/IUrlOpener.h"
#include "platform/signals/Command.h"

namespace mg {

class ContactSupportCommand final : public SignalCommand<ContactSupportRequest> {
 public:
  /// Opens the support mail; does nothing when no support address is set.
  void Execute() override;

  /// The subject: the topic, then "; Profile ID: " + id and "; v." + version as the request asks.
  static std::string Subject(const SupportRequest& request, const std::string& profileId, const std::string& version);
  /// "mailto:" + address + "?subject=" + subject + "&body=" + message, both escaped for mail;
  /// nullopt when the address is empty.
  static std::optional<std::string> MailUrl(const std::string& address, const std::string& subject,
                                            const std::string& message);

 private:
  Inject<AppSettings> appSettings;
  Inject<AppInfo> appInfo;
  Inject<IProfileIdProvider> profile;
  Inject<IUrlOpener> urlOpener;
  MG_INJECT(appSettings, appInfo, profile, urlOpener)
};

}  // namespace mg
