#include "services/notifications/SendRetentionEventCommand.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace mg {
namespace {

using namespace std::chrono;

// Reads 1 to `maxDigits` digits at `at`, advancing it.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, int minDigits, int maxDigits) {
  std::size_t end = at;
  while (end < text.size() && end - at < static_cast<std::size_t>(maxDigits) && text[end] >= '0' && text[end] <= '9') {
    ++end;
  }
  if (end - at < static_cast<std::size_t>(minDigits)) return std::nullopt;
  int value = 0;
  std::from_chars(text.data() + at, text.data() + end, value);
  at = end;
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::string SendRetentionEventCommand::FormatInvariant(UtcTime time) {
  const auto seconds = floor<std::chrono::seconds>(time);
  const auto day = floor<days>(seconds);
  const year_month_day date(day);
  const hh_mm_ss clockTime(seconds - day);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                     int(date.year()), clockTime.hours().count(), clockTime.minutes().count(),
                     clockTime.seconds().count());
}

std::optional<UtcTime> SendRetentionEventCommand::ParseInvariant(std::string_view text) {
  std::size_t at = 0;
  const auto monthNumber = ReadNumber(text, at, 1, 2);
  if (!monthNumber || !Expect(text, at, '/')) return std::nullopt;
  const auto dayOfMonth = ReadNumber(text, at, 1, 2);
  if (!dayOfMonth || !Expect(text, at, '/')) return std::nullopt;
  const auto yearNumber = ReadNumber(text, at, 4, 4);
  if (!yearNumber || !Expect(text, at, ' ')) return std::nullopt;
  const auto hourNumber = ReadNumber(text, at, 1, 2);
  if (!hourNumber || !Expect(text, at, ':')) return std::nullopt;
  const auto minuteNumber = ReadNumber(text, at, 1, 2);
  if (!minuteNumber || !Expect(text, at, ':')) return std::nullopt;
  const auto secondNumber = ReadNumber(text, at, 1, 2);
  if (!secondNumber || at != text.size()) return std::nullopt;

  const year_month_day date{year(*yearNumber), month(unsigned(*monthNumber)), day(unsigned(*dayOfMonth))};
  if (!date.ok() || *hourNumber > 23 || *minuteNumber > 59 || *secondNumber > 59) return std::nullopt;
  return sys_days(date) + hours(*hourNumber) + minutes(*minuteNumber) + seconds(*secondNumber);
}

void SendRetentionEventCommand::Execute() {
  if (!preferences->HasKey(SentKey)) preferences->SetString(SentKey, "False");
  const UtcTime now = clock->UtcNow();

  if (!preferences->HasKey(FirstOpenKey)) {
    preferences->SetString(FirstOpenKey, FormatInvariant(now));
    preferences->Save();
    return;
  }
  if (preferences->GetString(SentKey) == "True") return;

  const std::string stored = preferences->GetString(FirstOpenKey);
  const std::optional<UtcTime> firstOpen = ParseInvariant(stored);
  if (!firstOpen) {
    throw std::runtime_error(fmt::format("{} \"{}\" is not a time in the form MM/dd/yyyy HH:mm:ss", FirstOpenKey,
                                         stored));
  }
  if (*firstOpen + days(3) < now && *firstOpen + days(4) > now) {
    analytics->TrackGameEvent(EventName);
    preferences->SetString(SentKey, "True");
    // Flushed at once, so a crash cannot make the event go out a second time.
    preferences->Flush();
  }
}

}  // namespace mg
