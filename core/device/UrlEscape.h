#pragma once
// Escaping text for URLs.
#include <string>
#include <string_view>

namespace mg {

/// Form-style escaping of UTF-8 text: letters, digits and "-_.~" stay, a space becomes "+",
/// every other byte becomes %XX (upper-case hex).
std::string EscapeUrlForm(std::string_view text);

/// Form-style escaping, then every "+" replaced by "%20": a space reads "%20" in mail programs
/// (which show a "+" as it is), and a typed "+" stays "%2B".
std::string EscapeUrlMail(std::string_view text);

}  // namespace mg
