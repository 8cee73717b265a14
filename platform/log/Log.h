#pragma once
// The host log: every message of the game goes to stderr through spdlog at one of
// the four levels the game uses. Tests can capture what was logged.
// Errors: none; logging never throws (the F forms' format texts are checked when compiled).
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace mg {

enum class LogLevel { Info, Warning, Error, Exception };

/// Writes one message at the given level (to the host log and any capture).
void LogMessage(LogLevel level, std::string_view message);

/// One message at that level; any thread (captures take a lock, spdlog is thread-safe).
inline void LogInfo(std::string_view message) { LogMessage(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { LogMessage(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { LogMessage(LogLevel::Error, message); }
/// Logs an exception with its type-independent text, as the host's exception level.
void LogException(const std::exception& error);
/// Logs whatever is in flight inside a catch (...) block.
void LogCurrentException(std::string_view context = {});

template <typename... Args>
/// The same with a fmt format text and its arguments; a format that does not fit them fails
/// to compile.
void LogInfoF(fmt::format_string<Args...> format, Args&&... args) {
  LogInfo(fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarningF(fmt::format_string<Args...> format, Args&&... args) {
  LogWarning(fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogErrorF(fmt::format_string<Args...> format, Args&&... args) {
  LogError(fmt::format(format, std::forward<Args>(args)...));
}

/// Turns the copy to stderr on or off (captures always see everything); any thread.
void SetLogToStderr(bool enabled);

struct LogRecord {
  LogLevel level;
  std::string message;
};

/// While alive, records every message logged on any thread (for tests and the
/// headless summary). Captures nest; each sees the messages of its own lifetime.
class LogCapture {
 public:
  /// Starts recording; thread-safe, as are the readers below.
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// A copy of what was recorded so far, oldest first.
  std::vector<LogRecord> Records() const;
  /// How many records contain the given text (at any level).
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  /// How many records are at exactly that level.
  int CountAt(LogLevel level) const;
  /// Forgets what was recorded; recording goes on.
  void Clear();

 private:
  friend void LogMessage(LogLevel, std::string_view);
  void Add(LogLevel level, std::string_view message);
  mutable std::mutex mutex_;
  std::vector<LogRecord> records_;
};

}  // namespace mg
