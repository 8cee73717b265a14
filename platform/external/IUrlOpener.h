#pragma once
// Opening a web page or a mail draft in the desktop's own programs (UrlOpener does).
// Errors: returns false and logs, for a refused address or a failed start.
#include <string_view>

namespace mg {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  /// Opens a web page (http, https) or a mail draft (mailto:). False, with a logged
  /// message, for any other address or when the opener could not be started.
  virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace mg
