#include "core/device/ContactSupportCommand.h"

#include "core/device/UrlEscape.h"

namespace mg {

std::string ContactSupportCommand::Subject(const SupportRequest& request, const std::string& profileId,
                                           const std::string& version) {
  std::string subject = request.Topic;
  if (request.IncludeProfileId) subject += "; Profile ID: " + profileId;
  if (request.IncludeApplicationVersion) subject += "; v." + version;
  return subject;
}

std::optional<std::string> ContactSupportCommand::MailUrl(const std::string& address, const std::string& subject,
                                                          const std::string& message) {
  if (address.empty()) return std::nullopt;
  return "mailto:" + address + "?subject=" + EscapeUrlMail(subject) + "&body=" + EscapeUrlMail(message);
}

void ContactSupportCommand::Execute() {
  const SupportRequest& request = Arg<0>();
  const std::string address = appSettings->Data ? appSettings->Data->SupportEmail : std::string();
  const std::string subject = Subject(request, profile->ProfileId(), appInfo->Version);
  if (auto url = MailUrl(address, subject, request.Message)) urlOpener->OpenUrl(*url);
}

}  // namespace mg
