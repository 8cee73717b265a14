/*
 * Turns text into an integer and, when the button is clicked, hands that one number to the save as
 * both arguments of MakeSave. Until some text parses, the number is 0.
 */
#ifndef NDEBUG
#include "core/kits/debugpanel/SetProgressDebugComponent.h"

#include <cctype>
#include <charconv>

#include "platform/log/Log.h"
#include "platform/scene/ComponentFields.h"

namespace mg {

void SetProgressDebugComponent::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void SetProgressDebugComponent::ViewStart() {
  if (Button* fake = fakeButton_.Get()) fake->onClick.AddListener(*this, &SetProgressDebugComponent::FakeSetProgress);
}

void SetProgressDebugComponent::OnValueChanged(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  // " +7 " is trimmed and then loses its plus, giving 7; "+-7" keeps the plus, so the parse fails.
  if (begin + 1 < end && text[begin] == '+' && text[begin + 1] != '-') ++begin;  // from_chars takes only '-'
  int parsed = 0;
  const auto [stop, error] = std::from_chars(text.data() + begin, text.data() + end, parsed);
  // Requiring the parse to reach the end rejects "12abc", which would otherwise pass as 12; an
  // out-of-range number fails through the error code.
  if (begin == end || error != std::errc() || stop != text.data() + end) {
    LogErrorF("SetProgressDebugComponent: '{}' is not an integer", text);
    return;
  }
  value_ = parsed;
}

void SetProgressDebugComponent::FakeSetProgress() { Save->MakeSave(value_, value_); }

}  // namespace mg
#endif
