#include "core/platform/UrlEscape.h"

#include "platform/text/Hex.h"

namespace mg {

std::string EscapeUrlForm(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
        byte == '_' || byte == '.' || byte == '~') {
      escaped += c;
    } else if (byte == ' ') {
      escaped += '+';
    } else {
      escaped += '%';
      AppendHexByte(escaped, byte, HexCase::Upper);
    }
  }
  return escaped;
}

std::string EscapeUrlMail(std::string_view text) {
  const std::string form = EscapeUrlForm(text);
  std::string escaped;
  escaped.reserve(form.size());
  for (const char c : form) {
    if (c == '+')
      escaped += "%20";
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace mg
